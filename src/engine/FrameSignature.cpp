#include "engine/FrameSignature.h"

#include <cstring>
#include <functional>
#include <string>

#include "engine/Node.h"

namespace lumora::engine {
namespace {

// FNV-1a over the raw bytes of each value.
class Hasher {
  public:
    explicit Hasher(std::uint64_t seed) : _hash(seed ^ 0xCBF29CE484222325ULL) {}

    template <class T>
    void add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char byte : bytes) {
            _hash = (_hash ^ byte) * 0x100000001B3ULL;
        }
    }
    void add(const std::string& text) {
        add(text.size());
        for (char c : text) {
            add(c);
        }
    }
    std::uint64_t value() const { return _hash; }

  private:
    std::uint64_t _hash;
};

void addNode(Hasher& hash, const Node& node) {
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
        hash.add(label.outline.has_value());
        hash.add(label.shadow.has_value());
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
    Hasher hash(seed);
    hash.add(&root);
    addNode(hash, root);
    return hash.value();
}

}  // namespace lumora::engine
