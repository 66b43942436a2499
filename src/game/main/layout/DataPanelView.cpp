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

}  // namespace

engine::Node& buildDataPanel(engine::Node& parent, engine::Resources& resources) {
    Node& screen = ui::group(parent, "pnlData", {}, parent.size);
    ui::blocker(screen, "imgDataBackdrop", {0.0f, 0.0f, 0.0f, 0.6f}, {540.0f, 2400.0f});
    // The window is scaled on its own when a short screen asks for it; the
    // backdrop keeps covering the whole screen.
    Node& panel = ui::group(screen, "objDataWindow", {}, {kPanelWidth, kPanelHeight});
    const float scale = windowScale(parent.size.y, kPanelHeight);
    panel.scale = {scale, scale};
    ui::image(panel, "imgDataFrame", panelSprite(resources), {}, {kPanelWidth, kPanelHeight});
    const float top = kPanelHeight * 0.5f;
    ui::text(panel, "txtDataTitle", "データ", {0.0f, top - 36.0f}, {300.0f, 40.0f},
             {.fontSize = 28.0f, .color = kGold, .outline = true});
    ui::button(panel, "btnDataClose", resources.sprite("Images/Dialog/Close"),
               {kPanelWidth * 0.5f - 40.0f, top - 36.0f}, {56.0f, 56.0f});

    ui::group(panel, "objSlumpGraph", {0.0f, top - 220.0f}, {kListWidth, 290.0f});
    ui::text(panel, "txtDataSummary", "", {0.0f, top - 392.0f}, {kListWidth, 30.0f},
             {.fontSize = 19.0f, .color = kPanelText});

    const float headerY = top - 434.0f;
    const ui::TextStyle heading = captionStyle(16.0f);
    ui::text(panel, "txtDataHeadNum", "回", {-170.0f, headerY}, {80.0f, 24.0f}, heading);
    ui::text(panel, "txtDataHeadType", "種類", {-75.0f, headerY}, {100.0f, 24.0f}, heading);
    ui::text(panel, "txtDataHeadGames", "ゲーム数", {40.0f, headerY}, {120.0f, 24.0f}, heading);
    ui::text(panel, "txtDataHeadMedal", "持ちメダル", {160.0f, headerY}, {120.0f, 24.0f}, heading);

    const float listTop = headerY - 16.0f;
    const float listBottom = -top + 24.0f;
    Node& view = ui::group(panel, "scrlDataList", {0.0f, (listTop + listBottom) * 0.5f},
                           {kListWidth, listTop - listBottom});
    Node& content = ui::group(view, "scrlDataListContent", {}, {kListWidth, 0.0f});
    view.addComponent<engine::ScrollView>(content);
    ui::text(view, "txtDataNoBonus", "まだボーナスはありません", {}, {kListWidth, 30.0f},
             captionStyle(17.0f));
    screen.setActive(false);
    return screen;
}

}  // namespace lumora::game::layout
