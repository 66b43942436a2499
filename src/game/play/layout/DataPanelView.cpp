/*
 * Builds the data window over a dimming backdrop and fits it to the screen. buildDataPanel creates
 * most of the window's parts with only their x position, then fitDataWindow finds them by name and
 * sets each height from the table of depths, so the fit has to come after the parts exist. The fit
 * writes absolute values, so it can be run again whenever the screen height changes. The two pages
 * overlap in the same area, so showing one means hiding the other.
 */
#include "play/layout/DataPanelView.h"

#include <string>
#include <tuple>

#include "engine/ScrollView.h"
#include "play/layout/MainLayout.h"
#include "play/layout/MainLook.h"
#include "ui/Widgets.h"

namespace lumora::game::layout {
namespace {

using engine::Node;

// The window's full size in its own units, before fitDataWindow scales it.
constexpr float kPanelWidth = 500.0f;
constexpr float kPanelHeight = 800.0f;
constexpr float kListWidth = 460.0f;
// The graph's axis labels, its smallest text, stay 11 units tall or more.
constexpr float kMinScale = 0.8f;

// Where the window's parts stand below its top edge; the bonus list takes
// what is left down to its bottom edge.
struct FromTop {
    const char* name;
    float depth;
};
// Depths are measured down from the window's top edge to the centre of a part. The names must
// match those given in buildDataPanel and buildEstimatePage: a name that isn't found is skipped
// without notice, and that part stays at y 0, in the middle of the window.
constexpr FromTop kFromTop[] = {
    {"txtDataTitle", 36.0f},       {"btnDataClose", 36.0f},      {"btnDataTabCounter", 80.0f},
    {"btnDataTabEstimate", 80.0f}, {"objSlumpGraph", 225.0f},    {"txtDataSummary", 358.0f},
    {"txtDataRuns", 383.0f},       {"txtDataDiffs", 408.0f},     {"txtDataHeadNum", 440.0f},
    {"txtDataHeadType", 440.0f},   {"txtDataHeadGames", 440.0f}, {"txtDataHeadPaid", 440.0f},
    {"txtDataHeadMedal", 440.0f},  {"txtEstimateHead", 130.0f},  {"objEstimateRow1", 175.0f},
    {"objEstimateRow2", 230.0f},   {"objEstimateRow3", 285.0f},  {"objEstimateRow4", 340.0f},
    {"objEstimateRow5", 395.0f},   {"objEstimateRow6", 450.0f},  {"txtEstimateBasis", 510.0f},
};
// With the bottom margin this takes 480 units off the window's height, so the list is 320 tall in
// a full window of 800. The window has to stay taller than 480 for the list to have any height.
constexpr float kListTopDepth = 456.0f;
constexpr float kListBottomMargin = 24.0f;

// The estimate's page: a bar per setting with its chance, and what it rests on.
void buildEstimatePage(Node& panel) {
    ui::text(panel, "txtEstimateHead", "このプレイの設定の確率", {}, {kListWidth, 28.0f},
             captionStyle(18.0f));
    for (int settei = 1; settei <= 6; ++settei) {
        const std::string n = std::to_string(settei);
        Node& row = ui::group(panel, "objEstimateRow" + n, {}, {kListWidth, 44.0f});
        ui::text(row, "txtEstimateSettei" + n, "設定" + n, {-kListWidth * 0.5f + 42.0f, 0.0f},
                 {84.0f, 30.0f}, {.fontSize = 20.0f, .color = kGold});
        // Track and fill share one centre and width, so a full bar covers its track exactly, from
        // -145 to 125. The track is built first, to lie under the fill. The setting's label ends
        // at -146 and the percentage starts at 142, which leaves the bar little room to grow.
        Node& track = ui::group(row, "imgEstimateTrack" + n, {kEstimateBarX, 0.0f},
                                {kEstimateBarWidth, 26.0f});
        track.setSprite(engine::Sprite{});
        track.color = {1.0f, 1.0f, 1.0f, 0.1f};
        Node& fill =
            ui::group(row, "imgEstimateBar" + n, {kEstimateBarX, 0.0f}, {kEstimateBarWidth, 26.0f});
        fill.setSprite(engine::Sprite{});
        // Settings 4 to 6 get a red bar and 1 to 3 a blue one.
        fill.color = settei >= 4 ? engine::Color{1.0f, 0.45f, 0.4f, 1.0f}
                                 : engine::Color{0.45f, 0.7f, 1.0f, 1.0f};
        ui::text(row, "txtEstimatePct" + n, "", {kListWidth * 0.5f - 44.0f, 0.0f}, {88.0f, 30.0f},
                 {.fontSize = 19.0f, .color = kPanelText, .align = engine::TextAlign::Right});
    }
    ui::text(panel, "txtEstimateBasis", "", {}, {kListWidth, 60.0f},
             {.fontSize = 16.0f, .color = kCaption, .wrap = true});
}

}  // namespace

void fitDataWindow(engine::Node& window, float screenHeight, CommonUtil::SCREEN_ASPECT aspect) {
    const WindowFit fit = fitWindow(screenHeight, aspect, kPanelHeight, kMinScale);
    window.scale = {fit.scale, fit.scale};
    // This height is in the window's own units, before the scale. If 600 units are free on screen,
    // the scale stops at 0.8 and the height becomes 750, which again takes 600 on screen.
    window.size.y = fit.height;
    const float top = fit.height * 0.5f;
    if (Node* frame = window.findChild("imgDataFrame")) {
        frame->size.y = fit.height;
    }
    for (const FromTop& part : kFromTop) {
        if (Node* node = window.findChild(part.name)) {
            node->position.y = top - part.depth;
        }
    }
    if (Node* list = window.findChild("scrlDataList")) {
        // Only the list absorbs a shorter window. At a height of 750 it runs from -81 down to
        // -351, 270 tall instead of 320, or about six rows of 44 instead of seven.
        const float listTop = top - kListTopDepth;
        const float listBottom = -top + kListBottomMargin;
        list->position.y = (listTop + listBottom) * 0.5f;
        list->size.y = listTop - listBottom;
    }
}

engine::Node& buildDataPanel(engine::Node& parent, engine::Resources& resources,
                             CommonUtil::SCREEN_ASPECT aspect) {
    Node& screen = ui::group(parent, "pnlData", {}, parent.size);
    ui::blocker(screen, "imgDataBackdrop", {0.0f, 0.0f, 0.0f, 0.6f}, {540.0f, 2400.0f});
    // The window is fitted on its own between the banners; the backdrop keeps
    // covering the whole screen.
    Node& panel = ui::group(screen, "objDataWindow", {}, {kPanelWidth, kPanelHeight});
    ui::image(panel, "imgDataFrame", panelSprite(resources), {}, {kPanelWidth, kPanelHeight});
    ui::text(panel, "txtDataTitle", "データ", {}, {300.0f, 40.0f},
             {.fontSize = 28.0f, .color = kGold, .outline = true});
    ui::button(panel, "btnDataClose", resources.sprite("Images/Dialog/Close"),
               {kPanelWidth * 0.5f - 40.0f, 0.0f}, {56.0f, 56.0f});

    const engine::Sprite tab = darkButtonSprite(resources);
    for (const auto& [name, label, x] : {std::tuple{"btnDataTabCounter", "カウンター", -110.0f},
                                         std::tuple{"btnDataTabEstimate", "設定推測", 110.0f}}) {
        Node& button = ui::button(panel, name, tab, {x, 0.0f}, {200.0f, 56.0f});
        // Skips the three letters of the btn prefix, so btnDataTabCounter gets the label
        // txtDataTabCounter. A new tab's name needs a prefix of the same length.
        ui::text(button, std::string("txt") + (name + 3), label, {}, {190.0f, 40.0f},
                 buttonLabelStyle(20.0f));
    }

    ui::group(panel, "objSlumpGraph", {}, {kListWidth, 230.0f});
    const ui::TextStyle figures{.fontSize = 19.0f, .color = kPanelText};
    for (const char* name : {"txtDataSummary", "txtDataRuns", "txtDataDiffs"}) {
        ui::text(panel, name, "", {}, {kListWidth, 24.0f}, figures);
    }

    const ui::TextStyle heading = captionStyle(16.0f);
    // The five heading boxes meet edge to edge from -225 to 225, so widening one means shifting
    // those beside it.
    ui::text(panel, "txtDataHeadNum", "回", {-195.0f, 0.0f}, {60.0f, 24.0f}, heading);
    ui::text(panel, "txtDataHeadType", "種類", {-125.0f, 0.0f}, {80.0f, 24.0f}, heading);
    ui::text(panel, "txtDataHeadGames", "当選G", {-35.0f, 0.0f}, {100.0f, 24.0f}, heading);
    ui::text(panel, "txtDataHeadPaid", "獲得", {65.0f, 0.0f}, {100.0f, 24.0f}, heading);
    ui::text(panel, "txtDataHeadMedal", "持ちメダル", {170.0f, 0.0f}, {110.0f, 24.0f}, heading);

    buildEstimatePage(panel);
    // Built with no height, which the fit below supplies. The content is a child of the view and
    // is what the ScrollView is given to scroll; the message for an empty list hangs on the view
    // itself, so it stays centred and doesn't scroll.
    Node& view = ui::group(panel, "scrlDataList", {}, {kListWidth, 0.0f});
    Node& content = ui::group(view, "scrlDataListContent", {}, {kListWidth, 0.0f});
    view.addComponent<engine::ScrollView>(content);
    ui::text(view, "txtDataNoBonus", "まだボーナスはありません", {}, {kListWidth, 30.0f},
             captionStyle(17.0f));
    // Uses the parent's height, so the parent must already have its final size here.
    fitDataWindow(panel, parent.size.y, aspect);
    screen.setActive(false);
    return screen;
}

}  // namespace lumora::game::layout
