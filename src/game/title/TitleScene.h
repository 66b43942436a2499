#pragma once

#include "engine/Scene.h"

namespace lumora::game {

// Builds "TitleScene": the title with its menus and dialog.
void buildTitleScene(engine::Scene& scene);

}  // namespace lumora::game
