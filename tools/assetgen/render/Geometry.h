/*
 * Small 2D vector, interpolation and box helpers, all pure functions on values. Coordinates have y
 * pointing down, so positive angles turn clockwise on screen.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace lumora::assetgen {

inline constexpr float kPi = 3.14159265358979f;

struct Vec2 {
    float x = 0;
    float y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vec2 operator*(Vec2 a, float k) {
    return {a.x * k, a.y * k};
}
inline Vec2 operator*(float k, Vec2 a) {
    return {a.x * k, a.y * k};
}
inline float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
// Positive when b lies clockwise of a on screen: right (1, 0) against down (0, 1) gives 1.
inline float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline float length(Vec2 a) {
    return std::sqrt(dot(a, a));
}
// A zero vector has no direction and comes back as zero rather than dividing by zero.
inline Vec2 normalized(Vec2 a) {
    const float len = length(a);
    return len > 0 ? a * (1.0f / len) : Vec2{};
}
inline Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
// Angle 0 points up and grows clockwise, the way a dial is read.
inline Vec2 polar(Vec2 centre, float radius, float angle) {
    return {centre.x + radius * std::sin(angle), centre.y - radius * std::cos(angle)};
}
inline Vec2 rotated(Vec2 p, Vec2 about, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const Vec2 d = p - about;
    return {about.x + d.x * c - d.y * s, about.y + d.x * s + d.y * c};
}

inline float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
inline float mixf(float a, float b, float t) {
    return a + (b - a) * t;
}
// The edges must differ, since their difference is the divisor. Passing e0 greater than e1 gives a
// falling ramp.
inline float smoothstep(float e0, float e1, float v) {
    const float t = clamp01((v - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// Axis-aligned box; x1/y1 are exclusive edges.
struct Box {
    float x0 = 0;
    float y0 = 0;
    float x1 = 0;
    float y1 = 0;

    static Box around(Vec2 c, float rx, float ry) {
        return {c.x - rx, c.y - ry, c.x + rx, c.y + ry};
    }
    static Box sized(float x, float y, float w, float h) { return {x, y, x + w, y + h}; }
    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
    Vec2 centre() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    Box expanded(float d) const { return {x0 - d, y0 - d, x1 + d, y1 + d}; }
    // An empty box adds nothing, so a default Box can start a running union without pulling in the
    // origin. A box of zero width or height also counts as empty, so a bare point must be expanded
    // before it is united.
    Box united(const Box& o) const {
        if (empty()) {
            return o;
        }
        if (o.empty()) {
            return *this;
        }
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
    // Boxes that do not overlap give crossed edges, which empty() reports; width() or height() may
    // then be negative.
    Box intersected(const Box& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

}  // namespace lumora::assetgen
