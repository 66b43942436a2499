#pragma once

#include <string_view>

#include "base/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace lumora::game {

// Named objects of the play scene, looked up once when a component wakes.
// A missing object is a fault of the layout: it is logged where it is looked
// up and the caller goes on without it.
inline engine::Node* findSceneNode(const engine::Scene& scene, std::string_view name) {
    engine::Node* node = scene.find(name);
    if (node == nullptr) {
        log::error("the play scene has no object named ", name);
    }
    return node;
}

template <class T>
T* findSceneComponent(const engine::Scene& scene, std::string_view nodeName) {
    engine::Node* node = findSceneNode(scene, nodeName);
    return node != nullptr ? node->getComponent<T>() : nullptr;
}

}  // namespace lumora::game
