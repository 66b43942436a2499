#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Node.h"

namespace lumora::engine {
class Scene;
}

namespace lumora::game {

// Looks up the named objects of one scene, once, when the scene is built.
// A missing object is a fault of the layout: it is logged in one line that
// names the scene and the object, and a stand-in node outside the tree takes
// its place. Controllers then use every object without testing for it, and
// what they do to a stand-in is neither seen nor a crash.
class SceneObjects {
  public:
    explicit SceneObjects(const engine::Scene& scene);
    SceneObjects(const SceneObjects&) = delete;
    SceneObjects& operator=(const SceneObjects&) = delete;
    ~SceneObjects();

    engine::Node& node(std::string_view name);
    // An object only some builds have (the debug opener): null, and no
    // message, where it is missing.
    engine::Node* optional(std::string_view name) const;

    // The names looked up and not found, in order.
    const std::vector<std::string>& missing() const { return _missing; }

  private:
    const engine::Scene& _scene;
    std::vector<std::unique_ptr<engine::Node>> _standIns;
    std::vector<std::string> _missing;
};

}  // namespace lumora::game
