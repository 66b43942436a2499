/*
 * Computes once, in the constructor, which centred part of an output the game fills; the two
 * conversions then only shift by that part's corner, so they undo each other and never scale.
 */
#include "engine/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace lumora::engine {

// Both sizes are raised to at least 1 first, so the division for the shape cannot be by zero.
Letterbox::Letterbox(int outputWidth, int outputHeight, PortraitRange range)
    : _outputWidth(std::max(1, outputWidth)), _outputHeight(std::max(1, outputHeight)) {
    const double width = _outputWidth;
    const double height = _outputHeight;
    const double shape = height / width;
    // A shape on a bound (768 x 1024) is in range; float rounding of the
    // bound must not box it by a pixel.
    constexpr double kSlack = 1e-4;
    int gameW = _outputWidth;
    int gameH = _outputHeight;
    if (shape < range.minHeightPerWidth - kSlack) {
        // For 1920 x 1080 the shape is 0.5625, so the width becomes 1080 / (4/3) = 810 and the box
        // starts at x = 555. Without the slack the float bound would give 809.
        gameW =
            std::max(1, static_cast<int>(std::floor(height / range.minHeightPerWidth + kSlack)));
    } else if (shape > range.maxHeightPerWidth + kSlack) {
        gameH = std::max(1, static_cast<int>(std::floor(width * range.maxHeightPerWidth + kSlack)));
    }
    _game = {(_outputWidth - gameW) / 2, (_outputHeight - gameH) / 2, gameW, gameH};
}

Vec2 Letterbox::toGame(Vec2 outputPoint) const {
    return {outputPoint.x - static_cast<float>(_game.x),
            outputPoint.y - static_cast<float>(_game.y)};
}

Vec2 Letterbox::toOutput(Vec2 gamePoint) const {
    return {gamePoint.x + static_cast<float>(_game.x), gamePoint.y + static_cast<float>(_game.y)};
}

}  // namespace lumora::engine
