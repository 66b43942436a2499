/*
 * Builds paints as closures that own copies of their settings. Gradient paints reduce a point to
 * one number and look it up, while the brushed one wraps another paint and varies its brightness.
 */
#include "render/Paint.h"

#include <cmath>
#include <utility>

namespace lumora::assetgen {

Paint solid(Rgba color) {
    return [color](Vec2) { return color; };
}

Paint linear(Vec2 from, Vec2 to, Gradient gradient) {
    const Vec2 axis = to - from;
    const float len2 = dot(axis, axis);
    return [from, axis, len2, g = std::move(gradient)](Vec2 p) {
        // Projects the point onto the axis: from (0, 0) to (10, 0), any point with x = 5 gives 50
        // / 100 = 0.5. If the ends coincide, t is 0.
        return g.at(len2 > 0 ? dot(p - from, axis) / len2 : 0.0f);
    };
}

Paint vertical(const Box& box, Gradient gradient) {
    return linear({box.x0, box.y0}, {box.x0, box.y1}, std::move(gradient));
}

Paint radial(Vec2 centre, float radius, Gradient gradient) {
    return radial(centre, radius, radius, std::move(gradient));
}

Paint radial(Vec2 centre, float rx, float ry, Gradient gradient) {
    return [centre, rx, ry, g = std::move(gradient)](Vec2 p) {
        const Vec2 d = p - centre;
        // The scaled length is 1 on the ellipse itself. Both radii are divisors and must not be
        // zero.
        return g.at(length(Vec2{d.x / rx, d.y / ry}));
    };
}

Paint conic(Vec2 centre, float startAngle, Gradient gradient) {
    return [centre, startAngle, g = std::move(gradient)](Vec2 p) {
        const Vec2 d = p - centre;
        // Passing x first and negated y second puts zero at the top and a quarter turn at the
        // right, matching polar().
        float turn = (std::atan2(d.x, -d.y) - startAngle) / (2 * kPi);
        // Wraps into one turn, so -0.25 becomes 0.75.
        turn -= std::floor(turn);
        return g.at(turn);
    };
}

float latticeNoise(int x, int y, std::uint32_t seed) {
    // Unsigned arithmetic wraps predictably, so negative coordinates hash consistently too.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^
                      static_cast<std::uint32_t>(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffffffu) / static_cast<float>(0xffffff);
}

Paint brushed(Paint base, float amount, std::uint32_t seed) {
    return [base = std::move(base), amount, seed](Vec2 p) {
        // Long along x, thin along y: the grain of brushed steel.
        const float fx = p.x / 37.0f;
        const int ix = static_cast<int>(std::floor(fx));
        const int iy = static_cast<int>(std::floor(p.y));
        const float t = fx - static_cast<float>(ix);
        const float n = mixf(latticeNoise(ix, iy, seed), latticeNoise(ix + 1, iy, seed), t);
        // Noise from 0 to 1 becomes a factor around 1: an amount of 0.1 gives 0.9 to 1.1.
        return shade(base(p), 1 + (n - 0.5f) * 2 * amount);
    };
}

}  // namespace lumora::assetgen
