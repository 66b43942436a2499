/*
 * Keeps a tree in which each parent owns its children and each child points back to its parent and
 * scene. Links change only through addChild and releaseChild, which keep the owning list and the
 * back pointers in step; createChild and setParent are built on them. Marking a node for
 * destruction only sets a flag, so the searches here must skip marked nodes themselves.
 */
#include "engine/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Button.h"
#include "engine/Scene.h"

namespace lumora::engine {

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() {
    // References must report the node gone before any part of it is freed.
    _alive.reset();
    // Components go while the children still exist, and both go while the name and the other
    // members are still there.
    _components.clear();
    _children.clear();
}

bool Node::activeInHierarchy() const {
    for (const Node* node = this; node != nullptr; node = node->_parent) {
        if (!node->_active) {
            return false;
        }
    }
    return true;
}

bool Node::isDestroyed() const {
    for (const Node* node = this; node != nullptr; node = node->_parent) {
        if (node->_destroyRequested) {
            return true;
        }
    }
    return false;
}

Image& Node::setSprite(Sprite sprite) {
    if (!image) {
        image.emplace();
    }
    image->sprite = std::move(sprite);
    return *image;
}

TextLabel& Node::setText(std::string text) {
    if (!label) {
        label.emplace();
    }
    label->text = std::move(text);
    return *label;
}

// The scene pointer is passed down the whole subtree, so a branch built before it was attached
// learns its scene here.
Node& Node::addChild(std::unique_ptr<Node> child) {
    if (!child) {
        throw std::invalid_argument("Node::addChild: no node given");
    }
    // The reference is taken before the pointer is moved into the list; afterwards child is empty.
    Node& added = *child;
    added._parent = this;
    added.setSceneRecursive(_scene);
    _children.push_back(std::move(child));
    return added;
}

Node& Node::createChild(std::string name) {
    return addChild(std::make_unique<Node>(std::move(name)));
}

// Both checks run before anything is moved, so a refused call leaves the tree as it was. Moving a
// node to the parent it already has puts it last among its siblings, and so on top.
void Node::setParent(Node& newParent) {
    if (_parent == nullptr) {
        throw std::logic_error("Node::setParent: '" + _name + "' has no parent to leave");
    }
    // Walks up from the new parent; meeting this node there would mean a loop that owns itself and
    // hangs every walk to the root.
    for (const Node* node = &newParent; node != nullptr; node = node->_parent) {
        if (node == this) {
            throw std::logic_error("Node::setParent: '" + _name + "' cannot go under itself");
        }
    }
    newParent.addChild(_parent->releaseChild(*this));
}

// Hands ownership to the caller. The released node has no parent but keeps its scene pointer until
// addChild sets it again.
std::unique_ptr<Node> Node::releaseChild(Node& child) {
    const auto it = std::find_if(_children.begin(), _children.end(),
                                 [&](const auto& candidate) { return candidate.get() == &child; });
    if (it == _children.end()) {
        throw std::logic_error("Node::releaseChild: not a child");
    }
    std::unique_ptr<Node> released = std::move(*it);
    _children.erase(it);
    released->_parent = nullptr;
    return released;
}

Node* Node::find(std::string_view name) const {
    for (const auto& child : _children) {
        // Skipping a marked child skips its whole subtree too, even though the nodes below carry
        // no mark of their own.
        if (child->_destroyRequested) {
            continue;
        }
        if (child->_name == name) {
            return child.get();
        }
        if (Node* found = child->find(name)) {
            return found;
        }
    }
    return nullptr;
}

Node* Node::findChild(std::string_view name) const {
    for (const auto& child : _children) {
        if (!child->_destroyRequested && child->_name == name) {
            return child.get();
        }
    }
    return nullptr;
}

Button& Node::makeButton() {
    if (Button* existing = getComponent<Button>()) {
        return *existing;
    }
    return addComponent<Button>();
}

void Node::attachComponent(std::unique_ptr<Component> component) {
    component->_node = this;
    _components.push_back(std::move(component));
}

void Node::setSceneRecursive(Scene* scene) {
    _scene = scene;
    for (const auto& child : _children) {
        child->setSceneRecursive(scene);
    }
}

}  // namespace lumora::engine
