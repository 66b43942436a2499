#pragma once

#include "engine/Geometry.h"

namespace lumora::engine {

// The screen in pixels and in layout units. The layout is always 540 units
// wide; its height follows the window's shape. The layout origin is the
// screen centre with y up; pixels start at the top-left with y down.
class Screen {
  public:
    static constexpr float kLayoutWidth = 540.0f;

    Screen(int pixelWidth, int pixelHeight);

    int pixelWidth() const { return _pixelWidth; }
    int pixelHeight() const { return _pixelHeight; }
    float layoutWidth() const { return kLayoutWidth; }
    float layoutHeight() const;
    Vec2 layoutSize() const { return {layoutWidth(), layoutHeight()}; }
    float pixelsPerUnit() const;

    Vec2 toPixels(Vec2 layoutPoint) const;
    Vec2 toLayout(Vec2 pixelPoint) const;

    friend bool operator==(const Screen&, const Screen&) = default;

  private:
    int _pixelWidth;
    int _pixelHeight;
};

}  // namespace lumora::engine
