#pragma once

#include <memory>

namespace lumora::engine {

class Node;

// A non-owning reference that knows when its node is gone. Tweens, timers
// and input keep these, so a destroyed node is never touched afterwards.
class NodeRef {
  public:
    NodeRef() = default;
    NodeRef(Node* node, std::weak_ptr<const bool> alive) : _node(node), _alive(std::move(alive)) {}

    Node* get() const { return _alive.expired() ? nullptr : _node; }
    Node* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool refersTo(const Node* node) const { return get() == node && node != nullptr; }

  private:
    Node* _node = nullptr;
    std::weak_ptr<const bool> _alive;
};

}  // namespace lumora::engine
