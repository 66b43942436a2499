#pragma once

#include "engine/NodeRef.h"
#include "engine/Screen.h"

namespace lumora::game::ui {

// How far each scene moves its header and footer (y up) on a 3:4 screen and
// on one taller than 9:16; a 9:16 screen keeps the built positions.
struct HeaderFooterShift {
    float header3x4 = 0.0f;
    float footer3x4 = 0.0f;
    float headerTall = 0.0f;
    float footerTall = 0.0f;
};

void shiftHeaderFooter(const engine::NodeRef& header, const engine::NodeRef& footer,
                       const engine::Screen& screen, const HeaderFooterShift& shift);

}  // namespace lumora::game::ui
