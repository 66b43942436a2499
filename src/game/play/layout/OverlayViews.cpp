/*
 * Builds two overlays of the play scene, the achievement banner and the debug panel, as trees of
 * named nodes under the given parent. Both builders add the children first, then hide the root and
 * return it, so the caller gets a complete but inactive tree. The names are part of the contract:
 * fitToScreen finds the roots by them when the window changes size.
 */
#include "play/layout/OverlayViews.h"

#include <array>
#include <string>

#include "play/layout/MainLook.h"
#include "ui/Widgets.h"

namespace lumora::game::layout {
namespace {

using engine::Node;
using engine::Vec2;

// Entry i labels button i + 1, so the order counts: entries 3 to 5 fall on buttons 4 to 6, which
// are built as switches.
constexpr std::array<const char*, 9> kDebugLabels = {"オート+100", "全画面広告", "動画広告",
                                                     "スイッチ",   "ボーナス多", "ボーナス無",
                                                     "リール回転", "リール停止", "経過時間"};

}  // namespace

engine::Node& buildAchievementBanner(engine::Node& parent, engine::Resources& resources, float y) {
    Node& banner = ui::group(parent, "objAchievement", {0.0f, y}, {470.0f, 92.0f});
    Node& plate =
        ui::image(banner, "imgAchievementPlate", panelSprite(resources), {}, {470.0f, 92.0f});
    plate.color = {1.0f, 0.9f, 0.62f, 1.0f};
    ui::text(banner, "txtAchievementTitle", "ミッション達成！", {0.0f, 22.0f}, {440.0f, 26.0f},
             {.fontSize = 20.0f, .color = kGold, .outline = true});
    ui::text(banner, "txtAchievement", "", {0.0f, -12.0f}, {440.0f, 36.0f},
             {.fontSize = 26.0f, .color = kPanelText, .outline = true, .shadow = true});
    banner.setActive(false);
    return banner;
}

engine::Node& buildDebugPanel(engine::Node& parent, engine::Resources& resources) {
    Node& panel = ui::group(parent, "objDebug", {}, parent.size);
    // The height is fixed at 2400 because fitToScreen resizes the panel's root but not this
    // backdrop.
    ui::blocker(panel, "imgDebugBackdrop", {0.0f, 0.0f, 0.0f, 0.5f}, {540.0f, 2400.0f});
    ui::image(panel, "imgDebugFrame", panelSprite(resources), {}, {500.0f, 330.0f});
    ui::text(panel, "txtDebugTitle", "DEBUG", {0.0f, 136.0f}, {300.0f, 30.0f},
             {.fontSize = 22.0f, .color = kGold});
    const Vec2 size{150.0f, 70.0f};
    for (std::size_t i = 0; i < kDebugLabels.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        // Three columns and three rows, filled from the top left: i = 4 gives column 1 and row 1,
        // so x = 0 and y = 72 - 86 = -14.
        const float x = -160.0f + 160.0f * static_cast<float>(i % 3);
        const float y = 72.0f - 86.0f * static_cast<float>(i / 3);
        const bool isSwitch = number >= 4 && number <= 6;
        // The single leading zero gives two digits only while there are at most nine buttons.
        const std::string suffix = "0" + std::to_string(number);
        Node& button = ui::button(
            panel, "btnDebug" + suffix,
            isSwitch ? resources.sprite("Images/UI/SwitchOff") : darkButtonSprite(resources),
            {x, y - (isSwitch ? 10.0f : 0.0f)}, isSwitch ? Vec2{104.0f, 48.0f} : size);
        // A switch's picture has no room for a caption, so its label is a child of the panel above
        // it: for i = 4 the switch stands at y = -24 and the label at 12. The other labels are
        // centred inside their button.
        if (isSwitch) {
            ui::text(panel, "txtDebug" + suffix, kDebugLabels[i], {x, y + 26.0f}, {150.0f, 20.0f},
                     captionStyle(15.0f));
        } else {
            ui::text(button, "txtDebug" + suffix, kDebugLabels[i], {}, size,
                     buttonLabelStyle(17.0f));
        }
    }
    panel.setActive(false);
    return panel;
}

}  // namespace lumora::game::layout
