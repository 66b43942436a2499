/*
 * Builds the shop panel's node tree under the menu frame and attaches the ShopMenuManager that
 * runs it. The gold plate, the scroll list and the detail window are laid out once here, while
 * service buttons are left out: the manager receives a factory and a row pitch to make them with.
 * Labels the data decides start empty, and both the panel and its detail window start inactive, so
 * nothing shows until they are activated.
 */
#include <memory>

#include "engine/ScrollView.h"
#include "title/MenuPanelLayouts.h"
#include "title/MenuStyle.h"
#include "title/ShopMenuManager.h"
#include "ui/Widgets.h"

namespace lumora::game {
namespace {

using engine::Node;
using engine::Vec2;

constexpr Vec2 kServiceButtonSize{448.0f, 112.0f};
// Row step of the list: the button height of 112 plus a gap of 8. Change it together with
// kServiceButtonSize, or rows overlap or drift apart.
constexpr float kServiceButtonPitch = 120.0f;
// Two borders of 20 take 40, which still fits the 42-high plates below; a wider border would not.
constexpr engine::Insets kSmallBorder{20.0f, 20.0f, 20.0f, 20.0f};

// One service line: its name on a gold plate, what the level does, the
// price, and a button for the detail window.
std::unique_ptr<Node> serviceButton(engine::Resources& resources) {
    // The button has no parent yet, so the caller owns it until it is put in the list. Its labels
    // stay blank unless filled in, which is what a service without a name row shows.
    auto button = std::make_unique<Node>("btnServicePrfb");
    button->size = kServiceButtonSize;
    button->setSprite(resources.sprite("Images/UI/ButtonDark").withBorder(menu::kButtonBorder));
    button->makeButton();
    Node& base = ui::image(*button, "ImgServiceNmBase",
                           resources.sprite("Images/UI/Button").withBorder(kSmallBorder),
                           {-62.0f, 25.0f}, {300.0f, 42.0f});
    base.color = menu::kGoldPlate;
    ui::text(base, "TxtService", "", {0.0f, 1.0f}, {288.0f, 40.0f},
             {.fontSize = 23.0f, .color = menu::kDarkOnGold});
    ui::text(*button, "TxtServiceSub", "", {-62.0f, -25.0f}, {300.0f, 36.0f},
             {.fontSize = 21.0f, .color = menu::kPaleText, .align = engine::TextAlign::Left});
    ui::text(*button, "TxtPrice", "", {126.0f, -25.0f}, {172.0f, 40.0f},
             {.fontSize = 27.0f,
              .color = menu::kGold,
              .align = engine::TextAlign::Right,
              .shadow = true});
    // Shares its right edge with the price below it: 166 + 46 and 126 + 86 both give 212. The name
    // plate and the effect text line up likewise at -212.
    Node& detail = ui::button(*button, "BtnDetail",
                              resources.sprite("Images/UI/Button").withBorder(kSmallBorder),
                              {166.0f, 25.0f}, {92.0f, 42.0f});
    detail.color = {0.55f, 0.62f, 0.9f, 1.0f};
    ui::text(detail, "TxtDetail", "詳細", {0.0f, 1.0f}, {84.0f, 40.0f},
             {.fontSize = 20.0f, .color = {0.08f, 0.1f, 0.25f, 1.0f}});
    return button;
}

void goldPlate(Node& panel, engine::Resources& resources, float y) {
    Node& plate =
        ui::image(panel, "imgCurrentMoneyShopBase",
                  resources.sprite("Images/Cabinet/CounterPanel").withBorder(kSmallBorder),
                  {0.0f, y}, {440.0f, 56.0f});
    ui::text(plate, "txtCurrentMoneyShopCaption", "所持ゴールド", {-118.0f, 0.0f}, {180.0f, 40.0f},
             {.fontSize = 20.0f, .color = menu::kDimText, .align = engine::TextAlign::Left});
    ui::text(plate, "txtCurrentMoneyShop", "", {74.0f, 0.0f}, {260.0f, 44.0f},
             {.fontSize = 30.0f,
              .color = menu::kGold,
              .align = engine::TextAlign::Right,
              .shadow = true});
}

// The window a button's "詳細" opens: the level's picture (440 x 300, with
// its name and effect drawn in) and the level's sentence under it.
void detailWindow(Node& panel, engine::Resources& resources) {
    Node& window = ui::group(panel, "objServiceDetailDialog", {}, panel.size);
    ui::blocker(window, "imgServiceDetailBackdrop", {0.0f, 0.0f, 0.0f, 0.6f}, {540.0f, 2400.0f});
    ui::image(window, "imgServiceDetailFrame",
              resources.sprite("Images/Cabinet/Panel").withBorder(menu::kPanelBorder), {},
              {476.0f, 560.0f});
    // Starts with the clear sprite, so no picture shows before a level is chosen. It spans y -50
    // to 250, the sentence -170 to -66 and the close button -258 to -194, within a frame reaching
    // 280 either way.
    Node& picture = ui::image(window, "imgServiceDetail", resources.sprite("Images/Color/Clear"),
                              {0.0f, 100.0f}, {440.0f, 300.0f});
    picture.image->preserveAspect = true;
    ui::text(window, "txtServiceDetailComment", "", {0.0f, -118.0f}, {420.0f, 104.0f},
             {.fontSize = 21.0f, .color = menu::kPaleText, .wrap = true});
    menu::darkButton(window, resources, "btnCloseServiceDetail", "閉じる", {0.0f, -226.0f},
                     {220.0f, 64.0f});
    window.setActive(false);
}

}  // namespace

engine::Node& buildShopPanel(engine::Node& frame, engine::Resources& resources,
                             Services& services) {
    Node& panel = ui::group(frame, "objMenuShop", {}, frame.size);
    const float top = panel.size.y * 0.5f;
    menu::heading(panel, "txtShopTitle", "ショップ");
    goldPlate(panel, resources, top - 114.0f);

    // The list fills what the gold plate leaves, starting 10 below its lower edge at top - 142.
    // For a panel 800 high, top is 400, so the list runs from 248 to -378: 626 high, centred on
    // -65.
    const float listTop = top - 152.0f;
    const float listBottom = -top + 22.0f;
    Node& view = ui::group(panel, "scrlView", {0.0f, (listTop + listBottom) * 0.5f},
                           {460.0f, listTop - listBottom});
    // Zero height because the list has no buttons yet.
    Node& content = ui::group(view, "scrlViewContent", {}, {460.0f, 0.0f});
    view.addComponent<engine::ScrollView>(content);

    detailWindow(panel, resources);

    auto& shop = panel.addComponent<ShopMenuManager>(services);
    // The factory keeps a reference to the resources and runs after this function has returned, so
    // the resources must outlive the shop component.
    shop.btnServicePrfb = [&resources] { return serviceButton(resources); };
    shop.serviceButtonPitch = kServiceButtonPitch;
    panel.setActive(false);
    return panel;
}

}  // namespace lumora::game
