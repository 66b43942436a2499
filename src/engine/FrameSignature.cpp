#include "engine/FrameSignature.h"

#include <functional>
#include <string>

#include "engine/Fnv1a.h"
#include "engine/Node.h"

namespace lumora::engine {
namespace {

void addNode(Fnv1a& hash, const Node& node) {
    hash.add(node.activeSelf());
    hash.add(node.isDestroyed());
    if (!node.activeSelf() || node.isDestroyed()) {
        return;
    }
    hash.add(node.position.x);
    hash.add(node.position.y);
    hash.add(node.size.x);
    hash.add(node.size.y);
    hash.add(node.scale.x);
    hash.add(node.scale.y);
    hash.add(node.color);
    hash.add(node.groupAlpha);
    hash.add(node.clipChildren);
    if (node.image) {
        hash.add(node.image->sprite.texture.get());
        hash.add(node.image->preserveAspect);
        const SDL_Rect source = node.image->sprite.sourceRect();
        hash.add(source);
        hash.add(node.image->sprite.border.left);
        hash.add(node.image->sprite.border.top);
    }
    if (node.label) {
        const TextLabel& label = *node.label;
        hash.add(label.text);
        hash.add(label.fontSize);
        hash.add(label.color);
        hash.add(label.align);
        hash.add(label.wrap);
        hash.add(label.face);
        // Every field the renderer draws an outline or a shadow from.
        hash.add(label.outline.has_value());
        if (label.outline) {
            hash.add(label.outline->color);
            hash.add(label.outline->width);
        }
        hash.add(label.shadow.has_value());
        if (label.shadow) {
            hash.add(label.shadow->color);
            hash.add(label.shadow->offset.x);
            hash.add(label.shadow->offset.y);
        }
    }
    if (node.polyline) {
        hash.add(node.polyline->color);
        hash.add(node.polyline->width);
        hash.add(node.polyline->points.size());
        for (const Vec2& point : node.polyline->points) {
            hash.add(point.x);
            hash.add(point.y);
        }
    }
    hash.add(node.childCount());
    for (std::size_t i = 0; i < node.childCount(); ++i) {
        addNode(hash, node.child(i));
    }
}

}  // namespace

std::uint64_t frameSignature(const Node& root, std::uint64_t seed) {
    Fnv1a hash(seed);
    hash.add(&root);
    addNode(hash, root);
    return hash.value();
}

}  // namespace lumora::engine
