#pragma once

#include "engine/Scene.h"
#include "services/Services.h"

namespace lumora::game {

// Builds the play scene ("MainScene"): the canvas with the cabinet, header,
// footer, result panel, achievement banner, dialog and debug panel, and
// "ObjMainManager" with the scene's manager, state and data controller.
void buildMainScene(engine::Scene& scene, Services& services);

// The two steps of buildMainScene: the tree, then its controllers, which
// find the objects they use once, as the tree is then.
void buildMainLayout(engine::Scene& scene, Services& services);
void wireMainScene(engine::Scene& scene, Services& services);

}  // namespace lumora::game
