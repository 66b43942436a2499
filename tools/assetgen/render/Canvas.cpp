/*
 * Composes a picture from premultiplied float pixels. Fills turn a paint's straight colour into a
 * premultiplied one, weighted by coverage and opacity, and pass it to blendPixel, as bevel and
 * draw do with colours of their own. Colour may rise above 1 while layers are added and is clamped
 * on reading. Only pixel and toRgba8 go back to straight alpha.
 */
#include "render/Canvas.h"

#include <algorithm>
#include <cmath>

namespace lumora::assetgen {

Canvas::Canvas(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width * height)) {}

// Both colours must be premultiplied. Half-opaque red {0.5, 0, 0, 0.5} over opaque white gives {1,
// 0.5, 0.5, 1}.
void Canvas::blendPixel(Premul& d, const Premul& s, Blend blend) const {
    switch (blend) {
        case Blend::Over:
            d = {s.r + d.r * (1 - s.a), s.g + d.g * (1 - s.a), s.b + d.b * (1 - s.a),
                 s.a + d.a * (1 - s.a)};
            break;
        case Blend::Add:
            // Colour is left unclamped, so overlapping glows keep adding up, while alpha stops at
            // 1 because the other modes rely on 1 - a.
            d = {d.r + s.r, d.g + s.g, d.b + s.b, std::min(1.0f, d.a + s.a)};
            break;
        case Blend::Screen:
            // Brightens without passing 1 for inputs up to 1: 0.5 on 0.5 gives 0.75.
            d = {s.r + d.r - s.r * d.r, s.g + d.g - s.g * d.g, s.b + d.b - s.b * d.b,
                 s.a + d.a - s.a * d.a};
            break;
        case Blend::Atop:
            // Keeps the alpha already there, so shading cannot spill outside what has been
            // painted.
            d = {s.r * d.a + d.r * (1 - s.a), s.g * d.a + d.g * (1 - s.a),
                 s.b * d.a + d.b * (1 - s.a), d.a};
            break;
        case Blend::Erase:
            d = {d.r * (1 - s.a), d.g * (1 - s.a), d.b * (1 - s.a), d.a * (1 - s.a)};
            break;
    }
}

void Canvas::fill(const Mask& coverage, const Paint& paint, Blend blend, float opacity) {
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            const float k = coverage.at(x, y) * opacity;
            if (k <= 0) {
                continue;
            }
            const Rgba c = paint({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            // A scaled mask or a large opacity can push k above 1; the cap keeps the resulting
            // alpha within range.
            const float a = clamp01(c.a) * std::min(k, 1.0f);
            blendPixel(_pixels[static_cast<std::size_t>(y * _width + x)],
                       Premul{c.r * a, c.g * a, c.b * a, a}, blend);
        }
    }
}

void Canvas::fill(const Shape& shape, const Paint& paint, Blend blend, float opacity) {
    // Straight from the distance, and only inside the shape's bounds: most
    // shapes are small next to the picture.
    const Box b = shape.bounds().expanded(1.5f);
    // Clipped to the canvas. A shape wholly outside leaves an empty range, and nothing is painted.
    const int x0 = std::max(0, static_cast<int>(std::floor(b.x0)));
    const int y0 = std::max(0, static_cast<int>(std::floor(b.y0)));
    const int x1 = std::min(_width, static_cast<int>(std::ceil(b.x1)));
    const int y1 = std::min(_height, static_cast<int>(std::ceil(b.y1)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // The distance is negative inside. A pixel centre on the edge gets 0.5, one half a
            // pixel inside gets 1 and one half a pixel outside gets 0, which gives a soft edge one
            // pixel wide.
            const float k = clamp01(0.5f - shape.distance(p)) * opacity;
            if (k <= 0) {
                continue;
            }
            const Rgba c = paint(p);
            const float a = clamp01(c.a) * std::min(k, 1.0f);
            blendPixel(_pixels[static_cast<std::size_t>(y * _width + x)],
                       Premul{c.r * a, c.g * a, c.b * a, a}, blend);
        }
    }
}

void Canvas::fillAll(const Paint& paint, Blend blend) {
    fill(Mask(_width, _height, 1.0f), paint, blend);
}

// Painted with the default blend over what is already there, so it has to be called before the
// object that casts it.
void Canvas::shadow(const Mask& coverage, Vec2 offset, float blur, Rgba color) {
    fill(coverage.shifted(offset).blurred(blur), solid(color));
}

void Canvas::glow(const Mask& coverage, float blur, Rgba color, float strength) {
    fill(coverage.blurred(blur).scaled(strength), solid(color), Blend::Add);
}

void Canvas::bevel(const Shape& shape, float width, Vec2 lightDirection, float highlight,
                   float shadowStrength) {
    const Vec2 light = normalized(lightDirection);
    const Box b = shape.bounds().expanded(1);
    const int x0 = std::max(0, static_cast<int>(std::floor(b.x0)));
    const int y0 = std::max(0, static_cast<int>(std::floor(b.y0)));
    const int x1 = std::min(_width, static_cast<int>(std::ceil(b.x1)));
    const int y1 = std::min(_height, static_cast<int>(std::ceil(b.y1)));
    const float e = 0.75f;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const float d = shape.distance(p);
            const float coverage = clamp01(0.5f - d);
            // Skips pixels outside the shape or deeper than the rim before the four extra distance
            // samples below are taken.
            if (coverage <= 0 || -d > width) {
                continue;
            }
            // The outward normal is the distance gradient; facing away from
            // the light means the surface tilts toward it.
            const Vec2 n =
                normalized(Vec2{shape.distance({p.x + e, p.y}) - shape.distance({p.x - e, p.y}),
                                shape.distance({p.x, p.y + e}) - shape.distance({p.x, p.y - e})});
            const float facing = -dot(n, light);
            // Falls from 1 at the edge to 0 at the full width, and is squared below for a softer
            // end. One pixel inside a bevel 4 wide it is 0.75, or about 0.56 squared.
            const float rim = 1 - clamp01(-d / width);
            const float k = facing * rim * rim * coverage;
            Premul& px = _pixels[static_cast<std::size_t>(y * _width + x)];
            if (k > 0) {
                const float a = k * highlight;
                blendPixel(px, Premul{a * px.a, a * px.a, a * px.a, a * px.a}, Blend::Atop);
            } else if (k < 0) {
                const float a = -k * shadowStrength;
                blendPixel(px, Premul{0, 0, 0, a * px.a}, Blend::Atop);
            }
        }
    }
}

// Pixels are paired by their plain index, so the layer must have the same width and height as this
// canvas. Scaling all four premultiplied parts by the opacity fades the layer without changing its
// hue.
void Canvas::draw(const Canvas& layer, Blend blend, float opacity) {
    for (std::size_t i = 0; i < _pixels.size(); ++i) {
        const Premul& s = layer._pixels[i];
        if (s.a <= 0 && s.r <= 0 && s.g <= 0 && s.b <= 0) {
            continue;
        }
        blendPixel(_pixels[i], Premul{s.r * opacity, s.g * opacity, s.b * opacity, s.a * opacity},
                   blend);
    }
}

Rgba Canvas::pixel(int x, int y) const {
    const Premul& p = _pixels[static_cast<std::size_t>(y * _width + x)];
    const float a = clamp01(p.a);
    if (a <= 0) {
        return {};
    }
    // Dividing by alpha undoes the premultiplication: {0.25, 0, 0, 0.5} becomes red 0.5 at alpha
    // 0.5. The clamp catches colour that Add raised above the alpha.
    return {clamp01(p.r / a), clamp01(p.g / a), clamp01(p.b / a), a};
}

// Returns rows from the top, four bytes a pixel with straight alpha. Values are rounded to the
// nearest step, so 0.5 becomes 128.
std::vector<std::uint8_t> Canvas::toRgba8() const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(_pixels.size() * 4);
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255.0f)); };
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            const Rgba c = pixel(x, y);
            const std::uint8_t a = byte(c.a);
            // Fully transparent pixels carry no colour, so equal pictures give equal bytes.
            if (a == 0) {
                bytes.insert(bytes.end(), {0, 0, 0, 0});
                continue;
            }
            bytes.insert(bytes.end(), {byte(c.r), byte(c.g), byte(c.b), a});
        }
    }
    return bytes;
}

}  // namespace lumora::assetgen
