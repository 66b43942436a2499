#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace lumora::assetgen {

// A colour with straight (not premultiplied) alpha, every channel in 0..1.
struct Rgba {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
};

Rgba hex(std::uint32_t rrggbb, float alpha = 1.0f);
Rgba mix(Rgba from, Rgba to, float t);
Rgba withAlpha(Rgba c, float alpha);
// Multiplies the colour channels; k > 1 brightens, k < 1 darkens.
Rgba shade(Rgba c, float k);
// Moves the colour toward its own grey by amount (0 keeps it, 1 is grey).
Rgba desaturate(Rgba c, float amount);
float luminance(Rgba c);

struct ColorStop {
    float at = 0;
    Rgba color;
};

// Colour along 0..1 through sorted stops, clamped at both ends.
class Gradient {
  public:
    Gradient(std::initializer_list<ColorStop> stops);
    explicit Gradient(std::vector<ColorStop> stops);
    Rgba at(float t) const;
    // The same stops with every colour passed through f.
    template <typename F>
    Gradient mapped(F f) const {
        std::vector<ColorStop> out = _stops;
        for (ColorStop& s : out) {
            s.color = f(s.color);
        }
        return Gradient(std::move(out));
    }

  private:
    std::vector<ColorStop> _stops;
};

}  // namespace lumora::assetgen
