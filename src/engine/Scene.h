#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Node.h"
#include "engine/TimerQueue.h"

namespace lumora::engine {

class App;
class Scene;
class Screen;
class TweenManager;

// Builds a scene's tree into its root.
using SceneFactory = std::function<void(Scene&)>;

// A tree of nodes with the tweens and timers that belong to it. Unloading a
// scene (destroying this object) calls every component's onDestroy and then
// drops its tweens and timers, so none of them can reach the freed tree.
class Scene {
  public:
    explicit Scene(std::string name, App* app = nullptr);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return _name; }
    Node& root() { return *_root; }
    const Node& root() const { return *_root; }
    Node* find(std::string_view name) const { return _root->find(name); }

    // Kept by pointer, so that the many users of a scene who animate nothing
    // need not read the tween headers; those who do include TweenManager.h.
    TweenManager& tweens() { return *_tweens; }
    TimerQueue& timers() { return _timers; }

    bool hasApp() const { return _app != nullptr; }
    // Throws std::logic_error for a scene made without an application.
    App& app() const;

    // Attaches a subtree under `parent` (a node of this scene) and, once the
    // scene is running, wakes its components at once, so the caller can use
    // them straight away.
    Node& adopt(std::unique_ptr<Node> subtree, Node& parent);
    // Builds a registered template of the application under `parent`.
    Node& instantiate(std::string_view templateName, Node& parent);

    // The root covers the whole screen.
    void setLayoutSize(Vec2 size) { _root->size = size; }

    // Lifecycle, in the order the frame loop uses them.
    // Runs awake for every component built so far; from then on the scene runs.
    void activate();
    bool isActive() const { return _active; }
    void beginFrame(double dt);
    // Pending awakes, then pending starts, then update of active nodes.
    void updateComponents(float dt);
    void advanceTweens();
    void fireTimers() { _timers.fireDue(); }
    // Frees nodes marked for destruction, after their components' onDestroy.
    void flushDestroyed();
    void notifyScreenResized(const Screen& screen);

    // One frame of logic without drawing, for stepping by hand.
    void step(float dt);

  private:
    std::vector<Component*> components() const;
    void wake(const std::vector<Component*>& batch);

    std::string _name;
    App* _app;
    bool _active = false;
    std::unique_ptr<Node> _root;
    std::unique_ptr<TweenManager> _tweens;
    TimerQueue _timers;
};

}  // namespace lumora::engine
