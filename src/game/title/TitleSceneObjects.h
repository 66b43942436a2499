#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "engine/Node.h"
#include "ui/SceneObjects.h"

namespace lumora::engine {
class Scene;
}

namespace lumora::game {

// The objects of the title scene that its manager, tap manager and display
// controller use, looked up once when the scene is built and handed to each.
// Every one is there: a missing one is reported by SceneObjects, and a
// stand-in takes its place. The names are the ones the scripts and tests
// address.
struct TitleSceneObjects {
    explicit TitleSceneObjects(const engine::Scene& scene) : lookup(scene) {}
    TitleSceneObjects(const TitleSceneObjects&) = delete;
    TitleSceneObjects& operator=(const TitleSceneObjects&) = delete;

    // First, so that it is built before the references below and owns their
    // stand-ins for as long as they live.
    SceneObjects lookup;

    engine::Node& canvas = lookup.node("Canvas");
    engine::Node& objTitleManager = lookup.node("ObjTitleManager");
    engine::Node& pnlHeader = lookup.node("pnlHeader");
    engine::Node& pnlFotter = lookup.node("pnlFotter");
    engine::Node& txtHighModePoint = lookup.node("txtHighModePoint");
    engine::Node& btnHighModePoint = lookup.node("btnHighModePoint");
    engine::Node& btnGameStart = lookup.node("btnGameStart");
    engine::Node& btnMenuShop = lookup.node("btnMenuShop");
    engine::Node& btnMenuMission = lookup.node("btnMenuMission");
    engine::Node& btnMenuHistory = lookup.node("btnMenuHistory");
    engine::Node& btnMenuSetting = lookup.node("btnMenuSetting");
    engine::Node& btnReview = lookup.node("btnReview");
    engine::Node& btnKaiseki = lookup.node("btnKaiseki");
    engine::Node& pnlMenu = lookup.node("pnlMenu");
    engine::Node& objMenuShop = lookup.node("objMenuShop");
    engine::Node& objMenuSetting = lookup.node("objMenuSetting");
    engine::Node& objDialog = lookup.node("objDialog");
    engine::Node& btnDialogA1 = lookup.node("btnDialogA1");
    engine::Node& btnDialogB1 = lookup.node("btnDialogB1");
    engine::Node& btnDialogB2 = lookup.node("btnDialogB2");
    engine::Node& btnDialogClose = lookup.node("btnDialogClose");
    // The development operations exist in debug builds only.
    static constexpr std::array<int, 8> kDebugNumbers{1, 2, 4, 5, 6, 7, 8, 9};
    std::array<engine::Node*, kDebugNumbers.size()> btnTitleDebug = debugButtons();

  private:
    std::array<engine::Node*, kDebugNumbers.size()> debugButtons() const {
        std::array<engine::Node*, kDebugNumbers.size()> buttons{};
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            buttons[i] = lookup.optional("btnTitleDebug" + std::to_string(kDebugNumbers[i]));
        }
        return buttons;
    }
};

using TitleSceneObjectsRef = std::shared_ptr<const TitleSceneObjects>;

}  // namespace lumora::game
