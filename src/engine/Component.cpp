/*
 * Reaches the scene, the application and the scene's timers through the component's node, so every
 * call here throws while that node has no scene.
 */
#include "engine/Component.h"

#include <stdexcept>

#include "engine/Node.h"
#include "engine/Scene.h"

namespace lumora::engine {

Scene& Component::scene() const {
    // A component not yet attached has a null node and takes the same throw.
    Scene* scene = _node != nullptr ? _node->scene() : nullptr;
    if (scene == nullptr) {
        throw std::logic_error("component of a node that is not part of a scene");
    }
    return *scene;
}

App& Component::app() const {
    return scene().app();
}

TimerId Component::after(double seconds, std::function<void()> callback) const {
    return scene().timers().after(seconds, std::move(callback), node().ref());
}

}  // namespace lumora::engine
