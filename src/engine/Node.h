#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/NodeRef.h"
#include "engine/Polyline.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"

namespace lumora::engine {

class Button;
class Scene;

// One object of a scene tree. Its position is local to the parent's centre
// in layout units with y up; size and scale are local too. Later children
// draw on top of earlier ones and take input first.
class Node {
  public:
    explicit Node(std::string name = {});
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    // Shown or hidden. A node is drawn and takes input only when it and all
    // its ancestors are active.
    bool activeSelf() const { return _active; }
    void setActive(bool active) { _active = active; }
    bool activeInHierarchy() const;

    Vec2 position{};
    Vec2 size{100.0f, 100.0f};
    Vec2 scale{1.0f, 1.0f};
    Color color = colors::white;  // tints the image and the text
    float groupAlpha = 1.0f;      // multiplies into this node and all below it; input ignores it
    bool clipChildren = false;    // children are cut to this node's rect
    bool blocksInput = false;     // swallows presses, as a modal background does

    std::optional<Image> image;
    std::optional<TextLabel> label;
    std::optional<Polyline> polyline;

    // Creates the image part if needed and sets its picture.
    Image& setSprite(Sprite sprite);
    // Creates the label if needed and sets its text.
    TextLabel& setText(std::string text);

    // Tree.
    Node* parent() const { return _parent; }
    Scene* scene() const { return _scene; }
    Node& addChild(std::unique_ptr<Node> child);
    Node& createChild(std::string name);
    // Moves this node (and its subtree) under another parent, keeping its
    // local layout. Not allowed for a scene's root.
    void setParent(Node& newParent);
    std::size_t childCount() const { return _children.size(); }
    Node& child(std::size_t index) const { return *_children.at(index); }

    // First descendant with that name, depth first, in draw order; nodes
    // waiting for destruction are skipped.
    Node* find(std::string_view name) const;
    // Direct child with that name.
    Node* findChild(std::string_view name) const;

    // Marks the node for destruction at the end of the frame. Until then it
    // is no longer found, drawn or hit, but its memory stays valid.
    void destroy() { _destroyRequested = true; }
    // This node itself was marked.
    bool destroyRequested() const { return _destroyRequested; }
    // This node or one of its ancestors was marked.
    bool isDestroyed() const;

    NodeRef ref() const { return NodeRef(const_cast<Node*>(this), _alive); }

    // Components.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        attachComponent(std::move(component));
        return result;
    }
    template <class T>
    T* getComponent() const {
        for (const auto& component : _components) {
            if (auto* typed = dynamic_cast<T*>(component.get())) {
                return typed;
            }
        }
        return nullptr;
    }
    std::size_t componentCount() const { return _components.size(); }
    Component& component(std::size_t index) const { return *_components.at(index); }

    // Makes the node a control (or returns the control it already is).
    Button& makeButton();

  private:
    friend class Scene;
    void attachComponent(std::unique_ptr<Component> component);
    void setSceneRecursive(Scene* scene);
    std::unique_ptr<Node> releaseChild(Node& child);

    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
    std::string _name;
    bool _active = true;
    bool _destroyRequested = false;
    Node* _parent = nullptr;
    Scene* _scene = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace lumora::engine
