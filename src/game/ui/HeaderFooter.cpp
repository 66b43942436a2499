/*
 * Moves a scene's header and footer vertically by the amounts set for the screen's aspect class.
 * The shift is added to the current position, so a second call on the same nodes moves them again.
 */
#include "ui/HeaderFooter.h"

#include "engine/Node.h"
#include "ui/ScreenAspect.h"

namespace lumora::game::ui {

void shiftHeaderFooter(const engine::NodeRef& header, const engine::NodeRef& footer,
                       const engine::Screen& screen, const HeaderFooterShift& shift) {
    float headerShift = 0.0f;
    float footerShift = 0.0f;
    switch (screenAspectOf(screen.pixelWidth(), screen.pixelHeight())) {
        case ScreenAspect::RATIO_3_4:
            headerShift = shift.header3x4;
            footerShift = shift.footer3x4;
            break;
        case ScreenAspect::RATIO_9_16_OVER:
            headerShift = shift.headerTall;
            footerShift = shift.footerTall;
            break;
        default:
            return;
    }
    // Each bar is resolved and tested separately, so a null reference skips that bar and still
    // moves the other.
    if (engine::Node* node = header.get()) {
        node->position.y += headerShift;
    }
    if (engine::Node* node = footer.get()) {
        node->position.y += footerShift;
    }
}

}  // namespace lumora::game::ui
