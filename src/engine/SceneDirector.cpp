/*
 * Owns a persistent scene that lasts as long as the director, and one current scene that gets
 * replaced. Load calls only record requests; applyRequests builds and swaps scenes, and belongs
 * between frame phases, because those phases walk raw scene pointers. Each phase visits the
 * persistent scene first, then the current one.
 */
#include "engine/SceneDirector.h"

#include <exception>

#include "base/Log.h"
#include "engine/Screen.h"

namespace lumora::engine {

SceneDirector::SceneDirector(App* app)
    : _app(app), _persistent(std::make_unique<Scene>("Persistent", app)) {
    _persistent->setLayoutSize(_layoutSize);
    // Activated while still empty, so subtrees adopted into it later wake immediately.
    _persistent->activate();
}

// The scene goes before the services it may still call in its onDestroy.
SceneDirector::~SceneDirector() {
    _asyncLoads.clear();
    // Goes before the persistent scene, because an onDestroy that calls find() falls through to
    // that one.
    _current.reset();
    _persistent.reset();
}

void SceneDirector::registerScene(std::string name, SceneFactory factory) {
    // Registering a name again replaces its earlier factory.
    _factories[std::move(name)] = std::move(factory);
}

bool SceneDirector::hasScene(std::string_view name) const {
    return _factories.contains(name);
}

void SceneDirector::loadScene(std::string name) {
    if (!hasScene(name)) {
        log::error("scene '", name, "' is not registered; staying in the current scene");
        return;
    }
    // One slot only: a second request before the next applyRequests overwrites the first.
    _pendingLoad = std::move(name);
}

std::shared_ptr<AsyncSceneLoad> SceneDirector::loadSceneAsync(std::string name) {
    auto load = std::make_shared<AsyncSceneLoad>(name);
    if (!hasScene(name)) {
        log::error("scene '", name, "' is not registered; nothing to load");
        // Marked done so that a caller polling the load does not wait forever.
        load->_done = true;
        return load;
    }
    _asyncLoads.push_back(load);
    return load;
}

// The result is built but not active. Its size is set first, so the factory can read it from the
// root. A standard exception, including the one for an unknown name, gives null and drops the
// half-built tree.
std::unique_ptr<Scene> SceneDirector::build(const std::string& name) {
    auto scene = std::make_unique<Scene>(name, _app);
    scene->setLayoutSize(_layoutSize);
    try {
        _factories.at(name)(*scene);
    } catch (const std::exception& error) {
        log::error("scene '", name, "' failed to build: ", error.what());
        return nullptr;
    }
    return scene;
}

void SceneDirector::replaceCurrent(std::unique_ptr<Scene> scene) {
    // The old scene's onDestroy runs before the new scene's awake.
    _current.reset();
    // The scene must not be null. It is stored before activation so that its awakes can find their
    // own nodes through the director.
    _current = std::move(scene);
    _current->activate();
}

void SceneDirector::applyRequests() {
    if (_pendingLoad) {
        const std::string name = std::move(*_pendingLoad);
        // Emptied before building, so a loadScene made by the factory or an awake survives as a
        // new request.
        _pendingLoad.reset();
        if (auto scene = build(name)) {
            replaceCurrent(std::move(scene));
        }
    }
    // Requests made by awake of a new scene wait for the next boundary.
    const auto loads = _asyncLoads;
    // Walking a copy keeps the loop valid when an awake appends another load.
    for (const auto& load : loads) {
        // The build happens in full within one call. A load held back keeps its scene at 0.9 and
        // is not built again.
        if (!load->_built) {
            load->_built = build(load->_sceneName);
            if (!load->_built) {
                load->_done = true;
                continue;
            }
            load->_progress = 0.9f;
        }
        // If several loads are allowed in one pass, each replaces the one before and the last
        // stays current.
        if (load->allowSceneActivation) {
            replaceCurrent(std::move(load->_built));
            load->_progress = 1.0f;
            load->_done = true;
        }
    }
    std::erase_if(_asyncLoads, [](const auto& load) { return load->_done; });
}

// A node in the current scene hides a persistent one of the same name.
Node* SceneDirector::find(std::string_view name) const {
    if (_current) {
        if (Node* node = _current->find(name)) {
            return node;
        }
    }
    return _persistent->find(name);
}

void SceneDirector::setLayoutSize(Vec2 size) {
    _layoutSize = size;
    _persistent->setLayoutSize(size);
    if (_current) {
        _current->setLayoutSize(size);
    }
    // Scenes built but still waiting need the size too, or they would activate with the old one.
    // They get no resize hook, as they are not running.
    for (const auto& load : _asyncLoads) {
        if (load->_built) {
            load->_built->setLayoutSize(size);
        }
    }
}

void SceneDirector::notifyScreenResized(const Screen& screen) {
    setLayoutSize(screen.layoutSize());
    for (Scene* scene : running()) {
        scene->notifyScreenResized(screen);
    }
}

// The pointers are borrowed and hold only until the current scene is next replaced.
std::vector<Scene*> SceneDirector::running() const {
    std::vector<Scene*> scenes{_persistent.get()};
    if (_current) {
        scenes.push_back(_current.get());
    }
    return scenes;
}

void SceneDirector::beginFrame(double dt) {
    for (Scene* scene : running()) {
        scene->beginFrame(dt);
    }
}

void SceneDirector::updateComponents(float dt) {
    for (Scene* scene : running()) {
        scene->updateComponents(dt);
    }
}

void SceneDirector::advanceTweens() {
    for (Scene* scene : running()) {
        scene->advanceTweens();
    }
}

void SceneDirector::fireTimers() {
    for (Scene* scene : running()) {
        scene->fireTimers();
    }
}

void SceneDirector::flushDestroyed() {
    for (Scene* scene : running()) {
        scene->flushDestroyed();
    }
}

}  // namespace lumora::engine
