/*
 * Builds the footer band: a plate, and on it one content group with four text buttons, the
 * auto-play switch and its counter. Only nodes are made here; each button is known by its name,
 * and a text button's label takes its name from the button's.
 */
#include "play/layout/FooterView.h"

#include <string>

#include "play/layout/MainLayout.h"
#include "play/layout/MainLook.h"
#include "ui/Widgets.h"

namespace lumora::game::layout {
namespace {

using engine::Node;
using engine::Vec2;

constexpr Vec2 kButton{84.0f, 56.0f};

void textButton(Node& footer, engine::Resources& resources, const std::string& name,
                const std::string& label, float x) {
    Node& button = ui::button(footer, name, darkButtonSprite(resources), {x, 0.0f}, kButton);
    // Swaps the btn prefix for txt, so btnExit gets the label txtExit. A name shorter than three
    // characters would make substr throw.
    ui::text(button, "txt" + name.substr(3), label, {0.0f, 1.0f}, kButton, buttonLabelStyle(19.0f));
}

}  // namespace

engine::Node& buildFooter(engine::Node& parent, engine::Resources& resources, float centreY) {
    Node& footer = ui::group(parent, "pnlFotter", {0.0f, centreY}, {kWidth, kFooterHeight});
    ui::image(footer, "imgFotterPanel", panelSprite(resources), {}, {kBodyWidth, kFooterHeight});
    // The buttons move as one inside the plate when a tall screen grows it.
    Node& content = ui::group(footer, "objFotterContent", {}, {kWidth, kFooterHeight});
    // The text buttons are 84 wide and 88 apart, which leaves gaps of 4. The row runs from -264 to
    // 262 with the switch and the counter, so another button would need a new spacing.
    textButton(content, resources, "btnExit", "精算", -222.0f);
    textButton(content, resources, "btnKaiseki", "解析", -134.0f);
    textButton(content, resources, "btnData", "データ", -46.0f);
    textButton(content, resources, "btnShare", "シェア", 42.0f);
    ui::button(content, "btnAutoPlay", resources.sprite("Images/Cabinet/AutoOff"), {141.0f, 0.0f},
               {104.0f, 47.0f});
    Node& count = ui::image(content, "imgAutoPlayCount", counterSprite(resources), {229.0f, 0.0f},
                            {66.0f, 52.0f});
    ui::text(count, "txtCaptionAutoPlay", "AUTO", {0.0f, 14.0f}, {64.0f, 14.0f},
             captionStyle(11.0f));
    ui::text(count, "txtAutoPlay", "0", {0.0f, -6.0f}, {64.0f, 28.0f}, ledStyle(22.0f, kLedGreen));
    return footer;
}

}  // namespace lumora::game::layout
