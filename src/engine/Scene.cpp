/*
 * Runs the life of a scene's node tree: components are gathered into flat lists and then taken
 * through awake, start, update and onDestroy. Destruction is deferred: a marked node drops out of
 * the collected lists at once but stays in the tree until flushDestroyed() releases it. step()
 * fixes the order of a frame, with that release last, so nodes marked by updates, tweens or timers
 * are gone before the next frame.
 */
#include "engine/Scene.h"

#include <stdexcept>

#include "engine/App.h"
#include "engine/Component.h"
#include "engine/Screen.h"
#include "engine/TweenManager.h"

namespace lumora::engine {

namespace {

// Skips a marked node with its whole subtree. The list is a snapshot, so callbacks may add nodes
// while it is being walked.
void collectComponents(const Node& node, std::vector<Component*>& out) {
    if (node.destroyRequested()) {
        return;
    }
    for (std::size_t i = 0; i < node.componentCount(); ++i) {
        out.push_back(&node.component(i));
    }
    for (std::size_t i = 0; i < node.childCount(); ++i) {
        collectComponents(node.child(i), out);
    }
}

// Includes marked nodes, because teardown owes them onDestroy() too.
void collectAllComponents(const Node& node, std::vector<Component*>& out) {
    for (std::size_t i = 0; i < node.componentCount(); ++i) {
        out.push_back(&node.component(i));
    }
    for (std::size_t i = 0; i < node.childCount(); ++i) {
        collectAllComponents(node.child(i), out);
    }
}

// Stops at the topmost marked node, so no listed node lies inside another and releasing one cannot
// free a later entry.
void collectMarked(Node& node, std::vector<Node*>& out) {
    for (std::size_t i = 0; i < node.childCount(); ++i) {
        Node& child = node.child(i);
        if (child.destroyRequested()) {
            out.push_back(&child);
        } else {
            collectMarked(child, out);
        }
    }
}

}  // namespace

Scene::Scene(std::string name, App* app)
    : _name(std::move(name)),
      _app(app),
      _root(std::make_unique<Node>(_name)),
      _tweens(std::make_unique<TweenManager>()) {
    _root->setSceneRecursive(this);
}

Scene::~Scene() {
    std::vector<Component*> all;
    collectAllComponents(*_root, all);
    for (Component* component : all) {
        // Only components that had awake() get onDestroy(), and all of them get it while the whole
        // tree still exists.
        if (component->_awoken) {
            component->onDestroy();
        }
    }
    _timers.clear();
    _tweens->clear();
    _root.reset();
}

App& Scene::app() const {
    if (_app == nullptr) {
        throw std::logic_error("scene '" + _name + "' was made without an application");
    }
    return *_app;
}

Node& Scene::adopt(std::unique_ptr<Node> subtree, Node& parent) {
    if (parent.scene() != this) {
        throw std::logic_error("Scene::adopt: parent is not part of scene '" + _name + "'");
    }
    Node& added = parent.addChild(std::move(subtree));
    // In an inactive scene the new components wait for activate(). Otherwise they wake now and
    // start at the next updateComponents().
    if (_active) {
        std::vector<Component*> batch;
        collectComponents(added, batch);
        wake(batch);
    }
    return added;
}

Node& Scene::instantiate(std::string_view templateName, Node& parent) {
    return adopt(app().templates().instantiate(templateName), parent);
}

std::vector<Component*> Scene::components() const {
    std::vector<Component*> all;
    collectComponents(*_root, all);
    return all;
}

void Scene::wake(const std::vector<Component*>& batch) {
    for (Component* component : batch) {
        if (!component->_awoken) {
            // Set before the call, so a wake() reached from inside awake() does not wake the
            // component twice.
            component->_awoken = true;
            component->awake();
        }
    }
}

void Scene::advanceTweens() {
    _tweens->advance();
}

void Scene::activate() {
    // Set before waking, so nodes adopted during an awake() are woken by adopt(); the list taken
    // here would miss them.
    _active = true;
    wake(components());
}

void Scene::beginFrame(double dt) {
    _tweens->beginFrame(dt);
    _timers.beginFrame(dt);
}

void Scene::updateComponents(float dt) {
    if (!_active) {
        return;
    }
    const std::vector<Component*> batch = components();
    wake(batch);
    // Every start() in the batch runs before the first update(), and inactive nodes are started
    // too.
    for (Component* component : batch) {
        if (!component->_started) {
            component->_started = true;
            component->start();
        }
    }
    for (Component* component : batch) {
        const Node& node = component->node();
        // Tested just before each update, since an earlier one may have deactivated or marked this
        // node.
        if (node.activeInHierarchy() && !node.isDestroyed()) {
            component->update(dt);
        }
    }
}

void Scene::flushDestroyed() {
    // The root is never released; left marked, it would make collectComponents() return nothing.
    _root->_destroyRequested = false;
    // onDestroy may mark more nodes; keep going until nothing is marked.
    while (true) {
        std::vector<Node*> marked;
        collectMarked(*_root, marked);
        if (marked.empty()) {
            return;
        }
        for (Node* node : marked) {
            std::vector<Component*> doomed;
            collectAllComponents(*node, doomed);
            for (Component* component : doomed) {
                if (component->_awoken) {
                    component->onDestroy();
                }
            }
        }
        // A separate pass, so each onDestroy() above could still reach the other marked nodes.
        for (Node* node : marked) {
            node->parent()->releaseChild(*node);
        }
    }
}

void Scene::notifyScreenResized(const Screen& screen) {
    setLayoutSize(screen.layoutSize());
    for (Component* component : components()) {
        component->onScreenResized(screen);
    }
}

void Scene::step(float dt) {
    beginFrame(dt);
    updateComponents(dt);
    advanceTweens();
    fireTimers();
    flushDestroyed();
}

}  // namespace lumora::engine
