#pragma once

#include <cstdint>
#include <functional>

#include "render/Color.h"
#include "render/Geometry.h"

namespace lumora::assetgen {

// The colour a fill puts at each point.
using Paint = std::function<Rgba(Vec2)>;

Paint solid(Rgba color);
Paint linear(Vec2 from, Vec2 to, Gradient gradient);
// Top-to-bottom gradient over a box: the common case for plates and buttons.
Paint vertical(const Box& box, Gradient gradient);
Paint radial(Vec2 centre, float radius, Gradient gradient);
Paint radial(Vec2 centre, float rx, float ry, Gradient gradient);
// Colour by angle around a centre (clockwise from up, one turn = 0..1).
Paint conic(Vec2 centre, float startAngle, Gradient gradient);
// Fine streaks along x, for brushed metal; amount is the brightness swing.
Paint brushed(Paint base, float amount, std::uint32_t seed);

// Hash noise in 0..1 for an integer lattice point; the same everywhere, always.
float latticeNoise(int x, int y, std::uint32_t seed);

}  // namespace lumora::assetgen
