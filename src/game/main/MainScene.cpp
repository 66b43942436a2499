/*
 * Builds the play scene from a Canvas group as large as the root and an ObjMainManager node, the
 * name runGame's leaving hook looks up.
 */
#include "main/MainScene.h"

#include "main/MainSceneManager.h"
#include "ui/Widgets.h"

namespace lumora::game {

void buildMainScene(engine::Scene& scene) {
    engine::Node& root = scene.root();
    ui::group(root, "Canvas", {}, root.size);
    ui::group(root, "ObjMainManager").addComponent<MainSceneManager>();
}

void MainSceneManager::progressAfter() {}

void MainSceneManager::onApplicationLeaving() {}

}  // namespace lumora::game
