#pragma once

#include "engine/Scene.h"
#include "services/Services.h"

namespace lumora::game {

// Builds "MiddleScene", the loading scene between the title and the play scene.
void buildMiddleScene(engine::Scene& scene, Services& services);

}  // namespace lumora::game
