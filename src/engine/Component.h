#pragma once

#include <functional>

#include "engine/TimerId.h"

namespace lumora::engine {

class App;
class Node;
class Scene;
class Screen;

// Behaviour attached to a node. Hooks, all on the main thread:
// - awake(): once, after the whole scene (or instantiated template) is built,
//   for every component, hidden or not; every awake of a batch runs before
//   any start, so awake is the place to look collaborators up.
// - start(): once, before the component's first update.
// - update(dt): every frame while the node is active in the hierarchy.
// - onDestroy(): when the node is destroyed or its scene unloaded; the tree
//   is still intact, but the component must not schedule anything new.
// - onScreenResized(): after the window changed size.
class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    virtual void awake() {}
    virtual void start() {}
    virtual void update(float /*dt*/) {}
    virtual void onDestroy() {}
    virtual void onScreenResized(const Screen& /*screen*/) {}

    Node& node() const { return *_node; }
    // The scene that holds the node; throws std::logic_error for a node
    // that is not part of a scene.
    Scene& scene() const;
    // The application; throws std::logic_error for a scene made without one.
    App& app() const;

    // A one-shot timer on the scene's clock that is dropped if this
    // component's node is destroyed first.
    TimerId after(double seconds, std::function<void()> callback) const;

  private:
    friend class Node;
    friend class Scene;
    Node* _node = nullptr;
    bool _awoken = false;
    bool _started = false;
};

}  // namespace lumora::engine
