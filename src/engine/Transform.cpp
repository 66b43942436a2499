/*
 * Combines positions and scales down the parent chain and turns the result into axis-aligned
 * rectangles on the layout plane.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Node.h"

namespace lumora::engine {

// On one axis, a parent at 100 with scale 2 puts a child at 10 with scale 0.5 at 120, with scale
// 1.
WorldTransform childTransform(const WorldTransform& parent, const Node& child) {
    return {parent.position + parent.scale * child.position, parent.scale * child.scale};
}

WorldTransform worldTransformOf(const Node& node) {
    std::vector<const Node*> chain;
    for (const Node* n = &node; n != nullptr; n = n->parent()) {
        chain.push_back(n);
    }
    WorldTransform transform;
    // Applied from the root down, since each parent's scale affects the offsets below it.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        transform = childTransform(transform, **it);
    }
    return transform;
}

LayoutRect worldRect(const Node& node, const WorldTransform& transform) {
    // A negative scale mirrors the node; the absolute value keeps left at or below right.
    const float halfW = std::abs(node.size.x * transform.scale.x) * 0.5f;
    const float halfH = std::abs(node.size.y * transform.scale.y) * 0.5f;
    return {transform.position.x - halfW, transform.position.y - halfH,
            transform.position.x + halfW, transform.position.y + halfH};
}

LayoutRect intersect(const LayoutRect& a, const LayoutRect& b) {
    LayoutRect r{std::max(a.left, b.left), std::max(a.bottom, b.bottom), std::min(a.right, b.right),
                 std::min(a.top, b.top)};
    // Rectangles that do not meet collapse to zero size: spans 0 to 10 and 20 to 30 give 20 to 20.
    r.right = std::max(r.left, r.right);
    r.top = std::max(r.bottom, r.top);
    return r;
}

}  // namespace lumora::engine
