#pragma once

#include "engine/Geometry.h"

namespace lumora::engine {

class Node;

// Where a node ends up on the layout plane once its parents' positions and
// scales are applied.
struct WorldTransform {
    Vec2 position{};
    Vec2 scale{1.0f, 1.0f};
};

WorldTransform childTransform(const WorldTransform& parent, const Node& child);
WorldTransform worldTransformOf(const Node& node);
LayoutRect worldRect(const Node& node, const WorldTransform& transform);
inline LayoutRect worldRect(const Node& node) {
    return worldRect(node, worldTransformOf(node));
}
LayoutRect intersect(const LayoutRect& a, const LayoutRect& b);

}  // namespace lumora::engine
