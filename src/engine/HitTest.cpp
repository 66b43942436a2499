/*
 * Finds the input target in front at a layout point. hitTest places the root within its parent's
 * transform, then hitNode descends, passing each child its own transform and the clip gathered so
 * far, and the first hit ends the walk. enclosingScrollView goes the other way, from a node up
 * through its parents.
 */
#include "engine/HitTest.h"

#include <optional>

#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/ScrollView.h"
#include "engine/Transform.h"

namespace lumora::engine {

namespace {

Node* hitNode(const Node& node, const WorldTransform& transform, Vec2 point,
              const std::optional<LayoutRect>& clip) {
    if (!node.activeSelf() || node.destroyRequested()) {
        return nullptr;
    }
    const LayoutRect rect = worldRect(node, transform);
    // A clipping node limits its children, not itself; nested clips narrow to their intersection.
    std::optional<LayoutRect> childClip = clip;
    if (node.clipChildren) {
        childClip = clip ? intersect(*clip, rect) : rect;
    }
    // Without a clip, children are tried even when the point is outside this node, as they may
    // extend beyond it.
    if (!childClip || childClip->contains(point)) {
        // Counts down without wrapping the unsigned index: three children give 2, 1, 0 and none
        // gives no pass.
        for (std::size_t i = node.childCount(); i-- > 0;) {
            const Node& child = node.child(i);
            if (Node* hit = hitNode(child, childTransform(transform, child), point, childClip)) {
                return hit;
            }
        }
    }
    if (isInputTarget(node) && rect.contains(point) && (!clip || clip->contains(point))) {
        return const_cast<Node*>(&node);
    }
    return nullptr;
}

}  // namespace

bool isInputTarget(const Node& node) {
    return node.blocksInput || node.getComponent<Button>() != nullptr ||
           node.getComponent<ScrollView>() != nullptr;
}

Node* hitTest(const Node& root, Vec2 point) {
    const Node* parent = root.parent();
    // The root may be part of a larger tree. Its ancestors contribute their transform only; their
    // clips and active state are not consulted.
    const WorldTransform base = parent ? worldTransformOf(*parent) : WorldTransform{};
    return hitNode(root, childTransform(base, root), point, std::nullopt);
}

Node* enclosingScrollView(Node* node) {
    for (; node != nullptr; node = node->parent()) {
        if (node->getComponent<ScrollView>() != nullptr) {
            return node;
        }
    }
    return nullptr;
}

}  // namespace lumora::engine
