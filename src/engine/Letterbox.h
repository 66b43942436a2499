#pragma once

#include "engine/Geometry.h"

namespace lumora::engine {

// A rectangle in output pixels, top-left origin.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The shapes the game's layouts are made for, as height per width: from a
// 3:4 tablet to a 9:21 phone. Outside them the screen is boxed.
struct PortraitRange {
    float minHeightPerWidth = 4.0f / 3.0f;
    float maxHeightPerWidth = 21.0f / 9.0f;
};

// Where the game's screen stands in an output of any shape: the whole
// output when its shape is in range; else the largest rectangle of the
// nearest shape in range that fits, centred (pillarbox for wide outputs,
// letterbox for very tall ones). Nothing of the game is cut or squeezed.
// Knows no window system: the window, the headless target and a browser
// canvas all place the game through it.
class Letterbox {
  public:
    Letterbox(int outputWidth, int outputHeight, PortraitRange range = {});

    int outputWidth() const { return _outputWidth; }
    int outputHeight() const { return _outputHeight; }
    // The game's screen within the output.
    const PixelRect& game() const { return _game; }
    bool boxed() const { return _game.w != _outputWidth || _game.h != _outputHeight; }

    // Output pixels to the game screen's pixels and back.
    Vec2 toGame(Vec2 outputPoint) const;
    Vec2 toOutput(Vec2 gamePoint) const;

    friend bool operator==(const Letterbox&, const Letterbox&) = default;

  private:
    int _outputWidth;
    int _outputHeight;
    PixelRect _game;
};

}  // namespace lumora::engine
