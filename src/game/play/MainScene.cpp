#include "play/MainScene.h"

#include <algorithm>
#include <memory>

#include "engine/App.h"
#include "engine/Node.h"
#include "play/AchievementDispController.h"
#include "play/BonusEventController.h"
#include "play/BonusGuideView.h"
#include "play/BonusHistoryController.h"
#include "play/DataDispController.h"
#include "play/DataPanelController.h"
#include "play/LocalDataComponent.h"
#include "play/MainDataControllerComponent.h"
#include "play/MainDispController.h"
#include "play/MainSceneManager.h"
#include "play/MainSceneObjects.h"
#include "play/MainTapManager.h"
#include "play/ReelController.h"
#include "play/ResultController.h"
#include "play/layout/CabinetView.h"
#include "play/layout/CounterPanelView.h"
#include "play/layout/DataPanelView.h"
#include "play/layout/FooterView.h"
#include "play/layout/MainLayout.h"
#include "play/layout/OverlayViews.h"
#include "play/layout/ResultPanelView.h"
#include "play/layout/ScreenFit.h"
#include "services/CommonUtil.h"
#include "ui/DialogView.h"
#include "ui/SpriteCache.h"
#include "ui/Widgets.h"

namespace lumora::game {
namespace {

using engine::Node;

void buildBackground(Node& canvas, engine::Resources& resources) {
    const float height = std::max(canvas.size.y, 1200.0f);
    ui::image(canvas, "imgBackground", resources.sprite("Images/Cabinet/Background"), {},
              {layout::kWidth, height});
}

void buildScreenStartButton(Node& canvas) {
    // Taps anywhere the other controls leave free play the machine, for the
    // players who bought it; every other control lies above it.
    Node& button = ui::group(canvas, "btnScreenStart", {}, canvas.size);
    button.setSprite(engine::Sprite{});
    button.color = engine::colors::clear;
    // Not a place for the focus: the start button itself is one.
    button.makeButton().focusable = false;
    button.setActive(false);
}

}  // namespace

void buildMainLayout(engine::Scene& scene, Services& services) {
    engine::App& app = scene.app();
    engine::Resources& resources = app.resources();
    const SpriteCache& sprites = services.sprites;
    Node& root = scene.root();
    const float height = root.size.y;
    const CommonUtil::SCREEN_ASPECT aspect =
        CommonUtil::getScreenAspectRatio(app.screen().pixelWidth(), app.screen().pixelHeight());

    Node& canvas = ui::group(root, "Canvas", {}, root.size);
    buildBackground(canvas, resources);
    buildScreenStartButton(canvas);

    const layout::BandsPlacement bands = layout::placeBands(height, aspect);
    Node& cabinet = layout::buildCabinet(canvas, resources);
    cabinet.position = {0.0f, bands.cabinet.centreY};
    cabinet.scale = {bands.cabinet.scale, bands.cabinet.scale};

    // Built at their anchors; the cabinet display moves them for the
    // screen's shape when it starts.
    layout::buildHeader(canvas, resources, layout::headerCentreY(height));
    layout::buildFooter(canvas, resources, layout::fotterCentreY(height));

    layout::buildResultPanel(canvas, resources, layout::resultRoom(height, aspect));
    // The mission banner is a notice over the play and its result; a panel the
    // player opens lies above it, as dialogs do.
    layout::buildAchievementBanner(canvas, resources, layout::bannerY(bands.cabinet));
    layout::buildDataPanel(canvas, resources, aspect);
    DialogView::build(canvas, resources, sprites);
    layout::buildDebugPanel(canvas, resources);
    layout::fitBands(canvas, height, aspect);
#ifndef NDEBUG
    // Debug builds only: the machine's name plate in the header opens and
    // closes the debug panel; it lies above the panel so it can close it.
    Node& opener = ui::button(canvas, "btnDebug", engine::Sprite{},
                              {118.0f, layout::debugOpenerY(bands)}, {200.0f, 16.0f});
    opener.color = engine::colors::clear;
#endif

    root.createChild("ObjMainManager");
}

void wireMainScene(engine::Scene& scene, Services& services) {
    const auto objects = std::make_shared<const MainSceneObjects>(scene);
    Node& canvas = objects->canvas;
    canvas.addComponent<MainDispController>(services, objects);
    canvas.addComponent<DataDispController>(services, objects);
    canvas.addComponent<ReelController>(services, objects);
    canvas.addComponent<AchievementDispController>(services, objects);
    canvas.addComponent<BonusEventController>(objects);
    canvas.addComponent<BonusGuideView>(objects);
    canvas.addComponent<MainTapManager>(services, objects);
    // A panel the layout lacks gets no controller: a stand-in never wakes.
    if (Node* history = canvas.find("objBonusHistory")) {
        history->addComponent<BonusHistoryController>(objects);
    }
    if (Node* result = canvas.find("pnlResult")) {
        result->addComponent<ResultController>(services, objects);
    }
    if (Node* data = canvas.find("pnlData")) {
        data->addComponent<DataPanelController>(objects);
    }

    Node& manager = objects->objMainManager;
    auto& localData = manager.addComponent<LocalDataComponent>();
    manager.addComponent<MainDataControllerComponent>(localData.localData, services.global);
    manager.addComponent<MainSceneManager>(services, objects);
}

void buildMainScene(engine::Scene& scene, Services& services) {
    buildMainLayout(scene, services);
    wireMainScene(scene, services);
}

}  // namespace lumora::game
