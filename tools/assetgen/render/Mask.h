#pragma once

#include <optional>
#include <vector>

#include "render/Geometry.h"
#include "render/Shape.h"

namespace lumora::assetgen {

// Maps destination pixels to source pixels: src = m * dst + t.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    // Rotation (clockwise, radians) and shear around a destination point.
    static Affine around(Vec2 centre, float angle, float shearX);
    Affine then(const Affine& next) const;
};

// Per-pixel coverage in 0..1, the size of the picture it belongs to.
class Mask {
  public:
    Mask(int width, int height, float value = 0);
    static Mask of(const Shape& shape, int width, int height);

    int width() const { return _width; }
    int height() const { return _height; }
    float at(int x, int y) const { return _values[index(x, y)]; }
    float& at(int x, int y) { return _values[index(x, y)]; }
    // Bilinear lookup; zero outside.
    float sample(Vec2 p) const;

    Mask blurred(float radius) const;
    // Dilates (or erodes when negative) by a distance in pixels.
    Mask grown(float pixels) const;
    Mask shifted(Vec2 offset) const;
    Mask minus(const Mask& other) const;
    Mask united(const Mask& other) const;
    Mask scaled(float k) const;
    // This mask drawn through a transform onto a picture of the given size.
    Mask transformed(const Affine& dstToSrc, int width, int height) const;
    // Smallest box holding every pixel with coverage; empty for an empty mask.
    Box inkBounds() const;
    bool empty() const;

  private:
    int index(int x, int y) const { return y * _width + x; }
    Box reach(const Affine& dstToSrc, int width, int height) const;
    std::optional<Box> boundsAbove(float threshold) const;

    int _width;
    int _height;
    std::vector<float> _values;
};

}  // namespace lumora::assetgen
