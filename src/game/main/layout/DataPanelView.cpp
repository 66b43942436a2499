/*
 * Builds the hidden data window once and then lays it out by rule. buildDataPanel creates the
 * nodes with their x positions and sizes, leaves the y of the window's parts at zero, and ends by
 * calling fitDataWindow, which sets them from the window's fitted height. fitDataWindow finds the
 * parts by name, so it can run again on a built window whenever the screen height changes. The
 * names used in both functions therefore have to agree.
 */
#include "main/layout/DataPanelView.h"

#include "engine/ScrollView.h"
#include "main/layout/MainLayout.h"
#include "main/layout/MainLook.h"
#include "ui/Widgets.h"

namespace lumora::game::layout {
namespace {

using engine::Node;

constexpr float kPanelWidth = 500.0f;
constexpr float kPanelHeight = 780.0f;
constexpr float kListWidth = 460.0f;
// The graph's axis labels, its smallest text, stay 11 units tall or more.
constexpr float kMinScale = 0.8f;

// Where the window's parts stand below its top edge; the bonus list takes
// what is left down to its bottom edge.
struct FromTop {
    const char* name;
    float depth;
};
// A part built at y 0 and not listed here stays at the window's centre, as fitDataWindow moves
// only these, the frame and the list. Depths are in the window's own units, before its scale.
constexpr FromTop kFromTop[] = {
    {"txtDataTitle", 36.0f},      {"btnDataClose", 36.0f},      {"objSlumpGraph", 220.0f},
    {"txtDataSummary", 392.0f},   {"txtDataHeadNum", 434.0f},   {"txtDataHeadType", 434.0f},
    {"txtDataHeadGames", 434.0f}, {"txtDataHeadMedal", 434.0f},
};
constexpr float kListTopDepth = 450.0f;
constexpr float kListBottomMargin = 24.0f;

}  // namespace

// On a screen 720 tall that keeps both banners the room is 536. As 536 / 780 is below 0.8, the
// scale stops at 0.8 and the height becomes 536 / 0.8 = 670. The window is centred on its origin,
// so its top edge is at 335 and the title lands at 335 - 36 = 299.
void fitDataWindow(engine::Node& window, float screenHeight, CommonUtil::SCREEN_ASPECT aspect) {
    const WindowFit fit = fitWindow(screenHeight, aspect, kPanelHeight, kMinScale);
    window.scale = {fit.scale, fit.scale};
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
        const float listTop = top - kListTopDepth;
        const float listBottom = -top + kListBottomMargin;
        // The list's centre comes to -213 at whatever height, since the top cancels out; only its
        // size changes. It is 306 tall in the full window of 780 and 196 in one of 670.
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

    ui::group(panel, "objSlumpGraph", {}, {kListWidth, 290.0f});
    ui::text(panel, "txtDataSummary", "", {}, {kListWidth, 30.0f},
             {.fontSize = 19.0f, .color = kPanelText});

    const ui::TextStyle heading = captionStyle(16.0f);
    ui::text(panel, "txtDataHeadNum", "回", {-170.0f, 0.0f}, {80.0f, 24.0f}, heading);
    ui::text(panel, "txtDataHeadType", "種類", {-75.0f, 0.0f}, {100.0f, 24.0f}, heading);
    ui::text(panel, "txtDataHeadGames", "ゲーム数", {40.0f, 0.0f}, {120.0f, 24.0f}, heading);
    ui::text(panel, "txtDataHeadMedal", "持ちメダル", {160.0f, 0.0f}, {120.0f, 24.0f}, heading);

    // The list is built with no height; fitDataWindow gives it one. The empty-list text is a child
    // of the view and not of the content, so it does not scroll with the rows.
    Node& view = ui::group(panel, "scrlDataList", {}, {kListWidth, 0.0f});
    Node& content = ui::group(view, "scrlDataListContent", {}, {kListWidth, 0.0f});
    view.addComponent<engine::ScrollView>(content);
    ui::text(view, "txtDataNoBonus", "まだボーナスはありません", {}, {kListWidth, 30.0f},
             captionStyle(17.0f));
    // This has to follow the creation of the parts, because a name that is not found is skipped
    // and would keep its y of 0.
    fitDataWindow(panel, parent.size.y, aspect);
    screen.setActive(false);
    return screen;
}

}  // namespace lumora::game::layout
