/*
 * Shared measures and widgets that give the menu panels one look. frameSize and closePosition
 * settle the geometry, while heading and the two button builders create nodes under a given parent
 * and name them after the name passed in.
 */
#include "title/MenuStyle.h"

#include <algorithm>

#include "services/CommonUtil.h"
#include "ui/Widgets.h"

namespace lumora::game::menu {

// The width is fixed and only the height adapts, between 600 and 920. A 3:4 screen reserves no
// banner space, so a canvas 900 high gives 860 there; other screens first lose two banner heights.
Vec2 frameSize(Vec2 canvasSize) {
    const bool tablet = CommonUtil::getScreenAspectRatio(static_cast<int>(canvasSize.x),
                                                         static_cast<int>(canvasSize.y)) ==
                        CommonUtil::SCREEN_ASPECT::RATIO_3_4;
    const float banners = tablet ? 0.0f : 2.0f * ui::kBannerSpace;
    return {500.0f, std::clamp(canvasSize.y - banners - 40.0f, 600.0f, 920.0f)};
}

// Measured from the panel's centre, with the same inset from the right and the upper edge.
Vec2 closePosition(Vec2 panelSize) {
    return {panelSize.x * 0.5f - kCloseInset, panelSize.y * 0.5f - kCloseInset};
}

void heading(Node& panel, const std::string& name, const std::string& text) {
    const float top = panel.size.y * 0.5f;
    ui::text(panel, name, text, {0.0f, top - 42.0f}, {340.0f, 50.0f},
             {.fontSize = 32.0f, .color = kGold, .outline = true});
    // The rule is 30 short of the panel at either side, so it is 440 long in a frame 500 wide.
    Node& rule = ui::image(panel, name + "Rule", engine::Sprite{}, {0.0f, top - 74.0f},
                           {panel.size.x - 60.0f, 2.0f});
    rule.color = {kGold.r, kGold.g, kGold.b, 0.55f};
}

Node& darkButton(Node& parent, engine::Resources& resources, const std::string& name,
                 const std::string& caption, Vec2 position, Vec2 size, float fontSize) {
    Node& button =
        ui::button(parent, name, resources.sprite("Images/UI/ButtonDark").withBorder(kButtonBorder),
                   position, size);
    // The caption's node is the button's name plus "Label". HistoryMenuManager::showPage relies on
    // this to rename its buttons, for example through btnHistoryPageLabel.
    ui::text(button, name + "Label", caption, {0.0f, 1.0f}, {size.x - 12.0f, size.y},
             {.fontSize = fontSize, .color = kPaleText, .shadow = true});
    return button;
}

Node& goldButton(Node& parent, engine::Resources& resources, const std::string& name,
                 const std::string& caption, Vec2 position, Vec2 size, float fontSize) {
    Node& button =
        ui::button(parent, name, resources.sprite("Images/UI/Button").withBorder(kButtonBorder),
                   position, size);
    // The gold look comes from tinting the plain button sprite, unlike darkButton, which has a
    // sprite of its own.
    button.color = kGoldPlate;
    ui::text(button, name + "Label", caption, {0.0f, 1.0f}, {size.x - 12.0f, size.y},
             {.fontSize = fontSize, .color = kDarkOnGold});
    return button;
}

}  // namespace lumora::game::menu
