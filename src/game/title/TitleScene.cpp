/*
 * Builds the title's node tree in code and then attaches the components that run it. The layout
 * step creates the background, header, logo, buttons, menu frame and dialog under one canvas, plus
 * a separate manager node beside it. The wiring step collects those nodes into one shared object
 * and hands it to the three components. Node names link the two halves, since later code such as
 * fitTitleToScreen() finds nodes by name.
 */
#include "title/TitleScene.h"

#include <memory>
#include <string>

#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Tween.h"
#include "title/MenuFrame.h"
#include "title/TitleDispController.h"
#include "title/TitleSceneManager.h"
#include "title/TitleSceneObjects.h"
#include "title/TitleTapManager.h"
#include "ui/DialogView.h"
#include "ui/SpriteCache.h"
#include "ui/Widgets.h"

namespace lumora::game {
namespace {

using engine::Node;
using engine::Vec2;

constexpr engine::Insets kButtonBorder{32.0f, 32.0f, 32.0f, 32.0f};
const engine::Color kGold{1.0f, 0.84f, 0.3f, 1.0f};

// Builds one menu button and names its children after it, so "btnMenuShop" gets "btnMenuShopIcon"
// and "btnMenuShopLabel". Child positions are relative to the button, which leaves `x` as the only
// placement that differs between the four.
Node& menuButton(Node& parent, engine::Resources& resources, const char* name, const char* icon,
                 const char* caption, float x) {
    Node& button =
        ui::button(parent, name, resources.sprite("Images/UI/ButtonDark").withBorder(kButtonBorder),
                   {x, 0.0f}, {116.0f, 128.0f});
    ui::image(button, std::string(name) + "Icon", resources.sprite(icon), {0.0f, 14.0f},
              {72.0f, 72.0f});
    ui::text(button, std::string(name) + "Label", caption, {0.0f, -44.0f}, {110.0f, 30.0f},
             {.fontSize = 19.0f, .shadow = true});
    return button;
}

// The name "pnlHeader" must stay as it is, because fitTitleToScreen() looks it up and sets the
// final height. The offset here equals the one used there, before the shift for the screen's
// shape.
void buildHeader(Node& canvas, engine::Resources& resources) {
    Node& header = ui::group(canvas, "pnlHeader", {}, {540.0f, 70.0f});
    ui::anchorTop(header, ui::kBannerSpace + 44.0f);
    Node& points =
        ui::button(header, "btnHighModePoint",
                   resources.sprite("Images/Cabinet/CounterPanel").withBorder({20, 20, 20, 20}),
                   {0.0f, 0.0f}, {330.0f, 56.0f});
    ui::text(points, "txtHighModePoint", "高設定ポイント:0", {0.0f, 0.0f}, {310.0f, 40.0f},
             {.fontSize = 24.0f, .color = kGold, .shadow = true});
}

// The two buttons are 180 wide with centres at -130 and 130, so they cover -220 to -40 and 40 to
// 220 and leave a gap of 80 between them.
void buildFooter(Node& canvas, engine::Resources& resources) {
    Node& footer = ui::group(canvas, "pnlFotter", {}, {540.0f, 90.0f});
    ui::anchorBottom(footer, ui::kBannerSpace + 56.0f);
    const engine::Sprite small = resources.sprite("Images/UI/ButtonDark").withBorder(kButtonBorder);
    Node& kaiseki = ui::button(footer, "btnKaiseki", small, {-130.0f, 0.0f}, {180.0f, 60.0f});
    ui::text(kaiseki, "txtKaiseki", "解析情報", {}, {170.0f, 40.0f},
             {.fontSize = 22.0f, .shadow = true});
    Node& review = ui::button(footer, "btnReview", small, {130.0f, 0.0f}, {180.0f, 60.0f});
    ui::text(review, "txtReview", "レビュー", {}, {170.0f, 40.0f},
             {.fontSize = 22.0f, .shadow = true});
}

#ifndef NDEBUG
// The development operations, in debug builds only: a small switch in the
// corner opens a row of numbered buttons.
void buildDebugPanel(Node& canvas, engine::Resources& resources) {
    const engine::Sprite small = resources.sprite("Images/UI/ButtonDark").withBorder(kButtonBorder);
    Node& toggle = ui::button(canvas, "btnTitleDebug", small, {230.0f, 0.0f}, {70.0f, 44.0f});
    ui::anchorBottom(toggle, ui::kBannerSpace + 130.0f);
    ui::text(toggle, "txtTitleDebug", "DBG", {}, {64.0f, 30.0f}, {.fontSize = 16.0f});
    Node& panel = ui::group(canvas, "objTitleDebug", {0.0f, 0.0f}, {540.0f, 60.0f});
    ui::anchorBottom(panel, ui::kBannerSpace + 190.0f);
    panel.setActive(false);
    // The numbers become part of the node names, as in "btnTitleDebug4", and 3 is not among them.
    // The loop's bound of 8 has to match the length of this list.
    const int numbers[] = {1, 2, 4, 5, 6, 7, 8, 9};
    for (int i = 0; i < 8; ++i) {
        const std::string n = std::to_string(numbers[i]);
        // Steps of 66 with a width of 60 leave gaps of 6. The centres run from -231 to -231 + 7 *
        // 66 = 231, which keeps the row centred in the 540 wide panel.
        Node& button = ui::button(panel, "btnTitleDebug" + n, small, {-231.0f + i * 66.0f, 0.0f},
                                  {60.0f, 50.0f});
        ui::text(button, "txtTitleDebug" + n, n, {}, {56.0f, 40.0f}, {.fontSize = 20.0f});
    }
    // The handler keeps a ref instead of the Node& and checks it on each tap, so a panel that is
    // gone is skipped. The panel starts hidden, so the first tap opens it.
    toggle.getComponent<engine::Button>()->onClick = [ref = panel.ref()] {
        if (Node* node = ref.get()) {
            node->setActive(!node->activeSelf());
        }
    };
}
#endif

}  // namespace

void buildTitleLayout(engine::Scene& scene, Services& services) {
    engine::Resources& resources = scene.app().resources();
    Node& root = scene.root();
    // The root's size is only a starting value; fitTitleToScreen() later sets the canvas to the
    // screen's layout size.
    Node& canvas = ui::group(root, "Canvas", {}, root.size);
    ui::image(canvas, "imgBackGround", resources.sprite("Images/Title/Background"), {},
              {540.0f, 1200.0f});

    buildHeader(canvas, resources);
    // The logo grows from 0.9 to 1.06 in 0.35 seconds and settles at 1.0 in another 0.25, so the
    // pop lasts 0.6 seconds.
    Node& logo = ui::image(canvas, "imgTitleLogo", resources.sprite("Images/Title/Logo"),
                           {0.0f, 190.0f}, {500.0f, 180.0f});
    // One pop as the title appears; an idle title then draws nothing new.
    scene.tweens().play(
        engine::Tween::sequence()
            .append(engine::Tween::scale(logo, {1.06f, 1.06f}, 0.35).from(Vec2{0.9f, 0.9f}))
            .append(engine::Tween::scale(logo, {1.0f, 1.0f}, 0.25)));

    Node& start = ui::button(canvas, "btnGameStart",
                             resources.sprite("Images/UI/Button").withBorder(kButtonBorder),
                             {0.0f, -10.0f}, {360.0f, 96.0f});
    start.color = {1.0f, 0.36f, 0.3f, 1.0f};
    ui::text(start, "txtGameStart", "ゲームスタート", {0.0f, 2.0f}, {340.0f, 60.0f},
             {.fontSize = 34.0f, .outline = true});

    // Four buttons 116 wide stand 126 or 127 apart, which leaves gaps of 10 or 11. The places are
    // fixed, so a button hidden by dispMenuButton() leaves its space empty and the others do not
    // move.
    Node& menus = ui::group(canvas, "objMenuButtons", {0.0f, -170.0f}, {540.0f, 140.0f});
    menuButton(menus, resources, "btnMenuShop", "Images/Menu/Shop", "ショップ", -190.0f);
    menuButton(menus, resources, "btnMenuMission", "Images/Menu/Mission", "ミッション", -63.0f);
    menuButton(menus, resources, "btnMenuHistory", "Images/Menu/History", "ヒストリー", 63.0f);
    menuButton(menus, resources, "btnMenuSetting", "Images/Menu/Setting", "設定", 190.0f);

    buildFooter(canvas, resources);
#ifndef NDEBUG
    buildDebugPanel(canvas, resources);
#endif
    buildMenuFrame(canvas, resources, services);
    DialogView::build(canvas, resources, services.sprites);
    // Hangs on the root and not on the canvas, so it stays outside the tree that is sized and
    // placed for the screen.
    ui::group(root, "ObjTitleManager");
}

// Needs the finished layout, because the shared object is made from the scene's nodes. It is
// handed over as a shared pointer, since components use it in awake(), when this function's own
// pointer may be gone. The display controller goes on the canvas because it fits its own node to
// the screen.
void wireTitleScene(engine::Scene& scene, Services& services) {
    const auto objects = std::make_shared<const TitleSceneObjects>(scene);
    Node& canvas = objects->canvas;
    Node& manager = objects->objTitleManager;
    canvas.addComponent<TitleDispController>(services, objects);
    manager.addComponent<TitleSceneManager>(services, objects);
    manager.addComponent<TitleTapManager>(services, objects);
}

void buildTitleScene(engine::Scene& scene, Services& services) {
    buildTitleLayout(scene, services);
    wireTitleScene(scene, services);
}

}  // namespace lumora::game
