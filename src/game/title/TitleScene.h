#pragma once

#include "engine/Scene.h"
#include "services/Services.h"

namespace lumora::game {

// Builds "TitleScene": the title with its menus and dialog.
void buildTitleScene(engine::Scene& scene, Services& services);

// The two steps of buildTitleScene: the tree, then its manager, tap manager
// and display controller, which find the objects they use once, as the tree
// is then.
void buildTitleLayout(engine::Scene& scene, Services& services);
void wireTitleScene(engine::Scene& scene, Services& services);

}  // namespace lumora::game
