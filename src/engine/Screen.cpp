/*
 * Converts between window pixels and a layout of fixed width whose origin is the centre. Both
 * conversions use the one scale from pixelsPerUnit, taken from the width, so shapes keep their
 * proportions.
 */
#include "engine/Screen.h"

#include <algorithm>

namespace lumora::engine {

// A zero-sized window (minimised on some platforms) would divide by zero.
Screen::Screen(int pixelWidth, int pixelHeight)
    : _pixelWidth(std::max(1, pixelWidth)), _pixelHeight(std::max(1, pixelHeight)) {}

// A 1080x1920 window gives 540 * 1920 / 1080 = 960 units.
float Screen::layoutHeight() const {
    return kLayoutWidth * static_cast<float>(_pixelHeight) / static_cast<float>(_pixelWidth);
}

float Screen::pixelsPerUnit() const {
    return static_cast<float>(_pixelWidth) / kLayoutWidth;
}

// At 1080x1920, layout (100, 50) becomes (540 + 200, 960 - 100) = (740, 860); toLayout undoes
// exactly these steps.
Vec2 Screen::toPixels(Vec2 layoutPoint) const {
    const float ppu = pixelsPerUnit();
    return {static_cast<float>(_pixelWidth) * 0.5f + layoutPoint.x * ppu,
            static_cast<float>(_pixelHeight) * 0.5f - layoutPoint.y * ppu};
}

Vec2 Screen::toLayout(Vec2 pixelPoint) const {
    const float ppu = pixelsPerUnit();
    return {(pixelPoint.x - static_cast<float>(_pixelWidth) * 0.5f) / ppu,
            (static_cast<float>(_pixelHeight) * 0.5f - pixelPoint.y) / ppu};
}

}  // namespace lumora::engine
