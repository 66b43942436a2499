#pragma once

#include <cstdint>
#include <vector>

#include "render/Color.h"
#include "render/Mask.h"
#include "render/Paint.h"
#include "render/Shape.h"

namespace lumora::assetgen {

enum class Blend {
    Over,    // ordinary painting
    Add,     // light: glows, rays, sparkles
    Screen,  // softer light that never passes white
    Atop,    // paints only where the picture already has coverage
    Erase,   // cuts holes
};

// An RGBA picture being drawn, premultiplied floats so blending and blurring
// stay exact until the final 8-bit conversion.
class Canvas {
  public:
    Canvas(int width, int height);

    int width() const { return _width; }
    int height() const { return _height; }

    void fill(const Mask& coverage, const Paint& paint, Blend blend = Blend::Over,
              float opacity = 1.0f);
    void fill(const Shape& shape, const Paint& paint, Blend blend = Blend::Over,
              float opacity = 1.0f);
    void fillAll(const Paint& paint, Blend blend = Blend::Over);
    Mask mask(const Shape& shape) const { return Mask::of(shape, _width, _height); }

    // A blurred, offset copy of the coverage under what is drawn next.
    void shadow(const Mask& coverage, Vec2 offset, float blur, Rgba color);
    // Light spilling out of the coverage.
    void glow(const Mask& coverage, float blur, Rgba color, float strength = 1.0f);
    // Lights the rim of a shape as if raised: highlight toward the light,
    // shade away from it, fading in over the given width.
    void bevel(const Shape& shape, float width, Vec2 lightDirection, float highlight,
               float shadowStrength);
    void draw(const Canvas& layer, Blend blend = Blend::Over, float opacity = 1.0f);

    // Straight-alpha colour of one pixel.
    Rgba pixel(int x, int y) const;
    // Rows of straight-alpha RGBA bytes, rounded the same way every run.
    std::vector<std::uint8_t> toRgba8() const;

  private:
    struct Premul {
        float r = 0, g = 0, b = 0, a = 0;
    };
    void blendPixel(Premul& dst, const Premul& src, Blend blend) const;

    int _width;
    int _height;
    std::vector<Premul> _pixels;
};

}  // namespace lumora::assetgen
