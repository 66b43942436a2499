#include "ui/SceneObjects.h"

#include "base/Log.h"
#include "engine/Scene.h"

namespace lumora::game {

SceneObjects::SceneObjects(const engine::Scene& scene) : _scene(scene) {}

SceneObjects::~SceneObjects() = default;

engine::Node& SceneObjects::node(std::string_view name) {
    if (engine::Node* found = _scene.find(name)) {
        return *found;
    }
    log::error(_scene.name(), " has no object named ", name, "; a stand-in takes its place");
    _missing.emplace_back(name);
    return *_standIns.emplace_back(std::make_unique<engine::Node>(std::string(name)));
}

engine::Node* SceneObjects::optional(std::string_view name) const {
    return _scene.find(name);
}

}  // namespace lumora::game
