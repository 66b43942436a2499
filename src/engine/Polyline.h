#pragma once

#include <vector>

#include "engine/Geometry.h"

namespace lumora::engine {

// A line through points placed in the node's own rectangle, (0, 0) its
// bottom-left corner and (1, 1) its top-right, drawn over the node's image.
// Points outside that square are drawn where they fall; the node's clip
// (from a clipping ancestor) still applies.
struct Polyline {
    std::vector<Vec2> points;
    Color color = colors::white;
    float width = 2.0f;  // layout units
};

}  // namespace lumora::engine
