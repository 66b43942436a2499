#pragma once

#include "engine/Scene.h"

namespace lumora::game {

// Builds "MainScene", the play scene.
void buildMainScene(engine::Scene& scene);

}  // namespace lumora::game
