/*
 * Lays out the missions panel under the menu frame and attaches its AchievementMenuManager. Only
 * the fixed parts are built here: heading, completion text, an empty scroll list and the
 * collecting button. The items come later, one for each call of a factory that the manager
 * receives along with the two mark sprites and the item pitch. Texts start empty and the panel is
 * returned hidden.
 */
#include <memory>
#include <string>

#include "engine/ScrollView.h"
#include "title/AchievementMenuManager.h"
#include "title/MenuPanelLayouts.h"
#include "title/MenuStyle.h"
#include "ui/Widgets.h"

namespace lumora::game {
namespace {

using engine::Node;
using engine::Vec2;

constexpr Vec2 kItemSize{448.0f, 88.0f};
// The pitch is 8 more than the item's height of 88, which leaves that gap between neighbours.
constexpr float kItemPitch = 96.0f;
// The name plate spans -212 to 92 in an item reaching from -224 to 224, so the 100 wide mark at
// 164, from 114 to 214, stays clear of it.
constexpr float kNameX = -60.0f;
constexpr float kNameWidth = 304.0f;
constexpr float kRankY = -24.0f;
constexpr float kStarSize = 24.0f;
constexpr float kStarPitch = 28.0f;
constexpr engine::Insets kSmallBorder{20.0f, 20.0f, 20.0f, 20.0f};

// One mission: its name on a cream plate, six rank stars, the mark.
std::unique_ptr<Node> achievementItem(engine::Resources& resources) {
    auto item = std::make_unique<Node>("imgAchievement_prfb");
    item->size = kItemSize;
    item->setSprite(resources.sprite("Images/UI/ButtonDark").withBorder(menu::kButtonBorder));
    Node& base = ui::image(*item, "ImgAchievementNmBase",
                           resources.sprite("Images/UI/Button").withBorder(kSmallBorder),
                           {kNameX, 14.0f}, {kNameWidth, 40.0f});
    base.color = menu::kCreamPlate;
    ui::text(base, "TxtAchievementNm", "", {0.0f, 1.0f}, {kNameWidth - 12.0f, 38.0f},
             {.fontSize = 22.0f, .color = {0.125f, 0.125f, 0.125f, 1.0f}});

    // A faint plate under the stars, so the empty ones read as empty slots.
    const float starsWidth = kStarPitch * 6.0f + 12.0f;
    // The star plate starts flush with the name plate: left edge -60 - 152 = -212, width 28 * 6 +
    // 12 = 180, hence its centre at -122.
    const float starsLeft = kNameX - kNameWidth * 0.5f;
    Node& rankBase = ui::image(
        *item, "ImgRankBase", resources.sprite("Images/UI/Button").withBorder(kSmallBorder),
        {starsLeft + starsWidth * 0.5f, kRankY}, {starsWidth, kStarSize + 6.0f});
    rankBase.color = {0.8f, 0.82f, 0.95f, 0.35f};
    Node& rank = ui::group(*item, "ObjRank", {starsLeft + starsWidth * 0.5f, kRankY},
                           {starsWidth, kStarSize});
    const engine::Sprite star = resources.sprite("Images/UI/Star");
    for (int k = 1; k <= 6; ++k) {
        // The half step centres each star in its slot: star 1 lands at -90 + 6 + 14 = -70 and star
        // 6 at 70, symmetric around the group's centre.
        const float x = -starsWidth * 0.5f + 6.0f + kStarPitch * (static_cast<float>(k) - 0.5f);
        ui::image(rank, "ImgRankStar" + std::to_string(k), star, {x, 0.0f}, {kStarSize, kStarSize});
    }
    // Beside the stars, how far an open mission is; over the mark, its pay.
    ui::text(*item, "TxtAchievementProgress", "", {kNameX + kNameWidth * 0.5f - 60.0f, kRankY},
             {120.0f, kStarSize + 4.0f},
             {.fontSize = 19.0f, .color = menu::kCreamPlate, .align = engine::TextAlign::Right});
    ui::text(*item, "TxtAchievementReward", "", {164.0f, 28.0f}, {100.0f, 24.0f},
             {.fontSize = 19.0f, .color = menu::kGold, .shadow = true});
    ui::image(*item, "ImgAchievementComp", resources.sprite("Images/UI/MissionNotComp"),
              {164.0f, -10.0f}, {100.0f, 48.0f});
    return item;
}

}  // namespace

engine::Node& buildAchievementPanel(engine::Node& frame, engine::Resources& resources,
                                    Services& services) {
    Node& panel = ui::group(frame, "objMenuMission", {}, frame.size);
    const float top = panel.size.y * 0.5f;
    menu::heading(panel, "txtMissionTitle", "ミッション");
    ui::text(panel, "txtCompPercentage", "", {0.0f, top - 108.0f}, {400.0f, 40.0f},
             {.fontSize = 26.0f, .color = menu::kGold, .shadow = true});

    // In a frame 920 high, top is 460 and the list runs from 324 down to -356. The button below
    // reaches up to -370, so 14 stay free between them.
    const float listTop = top - 136.0f;
    const float listBottom = -top + 104.0f;
    Node& view = ui::group(panel, "scrlView", {0.0f, (listTop + listBottom) * 0.5f},
                           {460.0f, listTop - listBottom});
    Node& content = ui::group(view, "scrlViewContent", {}, {460.0f, 0.0f});
    view.addComponent<engine::ScrollView>(content);

    menu::goldButton(panel, resources, "btnReceiveReward", "報酬をまとめて受け取る",
                     {0.0f, -top + 54.0f}, {360.0f, 72.0f}, 25.0f)
        .setActive(false);

    auto& missions = panel.addComponent<AchievementMenuManager>(services);
    // The factory keeps a reference to resources, which must therefore outlive the manager. Each
    // call builds a fresh item and hands its ownership to the caller.
    missions.imgAchievement_prfb = [&resources] { return achievementItem(resources); };
    missions.sprtAchieveComp = resources.sprite("Images/UI/MissionComp");
    missions.sprtAchieveNotComp = resources.sprite("Images/UI/MissionNotComp");
    missions.achievementPitch = kItemPitch;
    panel.setActive(false);
    return panel;
}

}  // namespace lumora::game
