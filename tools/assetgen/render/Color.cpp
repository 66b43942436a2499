/*
 * Does colour arithmetic on straight-alpha floats and looks colours up along a list of stops. Both
 * gradient constructors end in the one that sorts, and the lookup's forward scan depends on that
 * order.
 */
#include "render/Color.h"

#include <algorithm>
#include <utility>

#include "render/Geometry.h"

namespace lumora::assetgen {

Rgba hex(std::uint32_t rrggbb, float alpha) {
    return {static_cast<float>((rrggbb >> 16) & 0xff) / 255.0f,
            static_cast<float>((rrggbb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rrggbb & 0xff) / 255.0f, alpha};
}

Rgba mix(Rgba from, Rgba to, float t) {
    return {mixf(from.r, to.r, t), mixf(from.g, to.g, t), mixf(from.b, to.b, t),
            mixf(from.a, to.a, t)};
}

Rgba withAlpha(Rgba c, float alpha) {
    return {c.r, c.g, c.b, alpha};
}

// Clamping each channel separately can shift the hue: at k = 1.5 a channel of 0.8 stops at 1 while
// one of 0.4 still rises to 0.6.
Rgba shade(Rgba c, float k) {
    return {clamp01(c.r * k), clamp01(c.g * k), clamp01(c.b * k), c.a};
}

float luminance(Rgba c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

Rgba desaturate(Rgba c, float amount) {
    const float y = luminance(c);
    return mix(c, Rgba{y, y, y, c.a}, amount);
}

Gradient::Gradient(std::initializer_list<ColorStop> stops) : Gradient(std::vector(stops)) {}

// The stable sort keeps stops that share a position in the order given, which makes hard edges
// possible. With B then C both at 0.5, a lookup at 0.5 gives B and anything just above starts from
// C.
Gradient::Gradient(std::vector<ColorStop> stops) : _stops(std::move(stops)) {
    std::stable_sort(_stops.begin(), _stops.end(),
                     [](const ColorStop& a, const ColorStop& b) { return a.at < b.at; });
}

Rgba Gradient::at(float t) const {
    if (_stops.empty()) {
        return {};
    }
    if (t <= _stops.front().at) {
        return _stops.front().color;
    }
    for (std::size_t i = 1; i < _stops.size(); ++i) {
        if (t <= _stops[i].at) {
            const ColorStop& a = _stops[i - 1];
            const ColorStop& b = _stops[i];
            const float span = b.at - a.at;
            return span > 0 ? mix(a.color, b.color, (t - a.at) / span) : b.color;
        }
    }
    return _stops.back().color;
}

}  // namespace lumora::assetgen
