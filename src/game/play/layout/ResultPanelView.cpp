/*
 * Builds the result screen as one hidden tree: a backdrop, a full-size skip area and a framed
 * column of bonus counts, result rows, new records, graph and gold, with the return button at the
 * bottom. Positions inside the frame are fixed in its own units, and a single scale on the frame
 * fits the whole column to the room given. Values start as placeholders, and the parts that depend
 * on the result start hidden, to be found by name and filled in later. fitToScreen repeats the
 * scaling when the window changes size.
 */
#include "play/layout/ResultPanelView.h"

#include <algorithm>
#include <string>

#include "play/layout/MainLayout.h"
#include "play/layout/MainLook.h"
#include "ui/Widgets.h"

namespace lumora::game::layout {
namespace {

using engine::Node;
using engine::TextAlign;
using engine::Vec2;

// The column's positions below are measured from the centre of this frame, so its content has to
// stay within 380 units above and below.
constexpr Vec2 kFrame{492.0f, 760.0f};
constexpr float kRowHeight = 36.0f;
// With the widths used in resultRow the caption spans -210 to -10 and the value 10 to 190, which
// leaves 20 units between them.
constexpr float kLabelX = -110.0f;
constexpr float kValueX = 100.0f;

// Adds one caption and value pair at height y; both names must be unique in the panel, as the
// texts are found by them.
void resultRow(Node& frame, const std::string& captionName, const std::string& caption,
               const std::string& valueName, float y) {
    ui::text(frame, captionName, caption, {kLabelX, y}, {200.0f, kRowHeight},
             {.fontSize = 20.0f, .color = kCaption, .align = TextAlign::Left});
    ui::text(frame, valueName, "0", {kValueX, y}, {180.0f, kRowHeight},
             {.fontSize = 26.0f, .color = kPanelText, .align = TextAlign::Right, .shadow = true});
}

}  // namespace

engine::Node& buildResultPanel(engine::Node& parent, engine::Resources& resources, float room) {
    Node& panel = ui::group(parent, "pnlResult", {}, parent.size);
    ui::blocker(panel, "imgResultBackdrop", {0.02f, 0.02f, 0.06f, 0.82f}, {kWidth, 2400.0f});
    // A tap anywhere but on the panel's own button skips the gold count-up.
    Node& skip = ui::group(panel, "btnSkipChangeGold", {}, panel.size);
    // An empty sprite and a clear colour leave the area invisible, while its size, that of the
    // panel, still makes it a target for taps.
    skip.setSprite(engine::Sprite{});
    skip.color = engine::colors::clear;
    // Free space, not a control to focus; confirm goes to the panel's button.
    skip.makeButton().focusable = false;
    Node& frame = ui::image(panel, "imgResultFrame", panelSprite(resources), {}, kFrame);
    // Shrinks but never enlarges: a room of 608 gives 608 / 760 = 0.8, and any room of 760 or more
    // gives 1. fitToScreen uses the same formula, so both must change together.
    const float scale = std::min(1.0f, room / kFrame.y);
    frame.scale = {scale, scale};

    ui::text(frame, "txtResultTitle", "精算結果", {0.0f, 332.0f}, {400.0f, 50.0f},
             {.fontSize = 34.0f, .color = kGold, .outline = true, .shadow = true});
    Node& bonus = ui::image(frame, "imgResultBonusPanel", counterSprite(resources), {0.0f, 264.0f},
                            {440.0f, 64.0f});
    ui::text(bonus, "txtCaptionBigNum", "BIG", {-170.0f, 0.0f}, {70.0f, 40.0f},
             captionStyle(18.0f));
    ui::text(bonus, "txtBigNum", "0", {-90.0f, 0.0f}, {90.0f, 44.0f},
             ledStyle(32.0f, {1.0f, 0.3f, 0.3f, 1.0f}));
    ui::text(bonus, "txtCaptionRegNum", "REG", {40.0f, 0.0f}, {70.0f, 40.0f}, captionStyle(18.0f));
    ui::text(bonus, "txtRegNum", "0", {120.0f, 0.0f}, {90.0f, 44.0f}, ledStyle(32.0f, kLedAmber));

    // The cursor steps down one row height at a time: five result rows at 206, 170, 134, 98 and
    // 62, then the high-mode line at 26 and the settei line at -10. A row added here moves the
    // later ones down, but not the blocks placed by fixed numbers below.
    float y = 206.0f;
    resultRow(frame, "txtCaptionResultTotalGameCount", "総ゲーム数", "txtResultTotalGameCount", y);
    y -= kRowHeight;
    resultRow(frame, "txtCaptionTotalRange", "ボーナス確率", "txtTotalRange", y);
    y -= kRowHeight;
    resultRow(frame, "txtCaptionGetMedalNum", "終了時メダル", "txtGetMedalNum", y);
    y -= kRowHeight;
    resultRow(frame, "txtCaptionGetMedalNumDiff", "差枚数", "txtGetMedalNumDiff", y);
    y -= kRowHeight;
    resultRow(frame, "txtCaptionChangeRate", "交換率", "txtChangeRate", y);
    y -= kRowHeight;
    ui::text(frame, "txtHighModePoint", "", {0.0f, y}, {420.0f, kRowHeight},
             {.fontSize = 20.0f, .color = kLedGreen, .shadow = true});
    y -= kRowHeight;
    Node& settei = ui::group(frame, "objOpenSettei", {0.0f, y}, {420.0f, kRowHeight});
    ui::text(settei, "txtOpenSettei", "", {}, {420.0f, kRowHeight},
             {.fontSize = 24.0f, .color = kGold, .outline = true});
    settei.setActive(false);

    // The bests this play set, shown only when it set any.
    Node& record =
        ui::image(frame, "objNewRecord", counterSprite(resources), {0.0f, -65.0f}, {440.0f, 70.0f});
    record.color = {1.0f, 0.86f, 0.45f, 1.0f};
    ui::text(record, "txtNewRecordTitle", "自己ベスト更新！", {0.0f, 20.0f}, {400.0f, 24.0f},
             {.fontSize = 18.0f, .color = kGold, .outline = true, .shadow = true});
    ui::text(record, "txtNewRecord", "", {0.0f, -12.0f}, {420.0f, 42.0f},
             {.fontSize = kNewRecordFontSize, .color = kPanelText, .wrap = true});
    record.setActive(false);

    // The play's slump graph, small, above the gold.
    ui::group(frame, "objResultGraph", {0.0f, -150.0f}, {440.0f, 90.0f});
    Node& gold = ui::image(frame, "imgResultGoldPanel", counterSprite(resources), {0.0f, -246.0f},
                           {440.0f, 84.0f});
    ui::text(gold, "txtCaptionLastResultNum", "獲得ゴールド", {0.0f, 26.0f}, {300.0f, 22.0f},
             captionStyle(16.0f));
    // The escaped backslash makes this text a backslash followed by 0, not a null character.
    ui::text(gold, "txtLastResultNum", "\\0", {0.0f, -10.0f}, {400.0f, 48.0f},
             {.fontSize = 40.0f, .color = kGold, .outline = true, .shadow = true});

    Node& back = ui::button(frame, "btnReturnTitle", lightButtonSprite(resources), {0.0f, -329.0f},
                            {260.0f, 66.0f});
    back.color = {0.36f, 0.62f, 1.0f, 1.0f};
    ui::text(back, "txtReturnTitle", "タイトルへ", {0.0f, 2.0f}, {260.0f, 66.0f},
             buttonLabelStyle(26.0f));
    // The button starts hidden apart from the panel, so showing the panel does not show it; it has
    // to be activated on its own.
    back.setActive(false);
    panel.setActive(false);
    return panel;
}

}  // namespace lumora::game::layout
