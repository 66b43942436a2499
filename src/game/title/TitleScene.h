#pragma once

#include "engine/Scene.h"
#include "services/Services.h"

namespace lumora::game {

// Builds "TitleScene": the title with its menus and dialog.
void buildTitleScene(engine::Scene& scene, Services& services);

}  // namespace lumora::game
