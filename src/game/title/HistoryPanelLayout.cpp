/*
 * Lays out the history panel as three page groups of the same size, stacked in one place: lifetime
 * figures, past plays and personal bests. Only the lifetime group starts active, which agrees with
 * the manager's initial page. Captions are written here for good, while figures, dates and the
 * rows of past plays are left empty for HistoryMenuManager, which finds them by node name. Two
 * buttons under the rows switch the pages.
 */
#include <algorithm>
#include <cstdio>

#include "engine/ScrollView.h"
#include "title/HistoryMenuManager.h"
#include "title/MenuPanelLayouts.h"
#include "title/MenuStyle.h"
#include "ui/RecordText.h"
#include "ui/Widgets.h"

namespace lumora::game {
namespace {

using engine::Node;

// Upper limits for the row pitch, so that a tall frame doesn't stretch the rows; a low frame makes
// them closer instead.
constexpr float kMaxPitch = 76.0f;
constexpr float kMaxRecordPitch = 96.0f;

// The captions of txtHistory01 to txtHistory09.
constexpr const char* kCaptions[HistoryMenuManager::FIGURE_COUNT] = {
    "プレイ回数",   "総ゲーム数",   "最大ハマリ",   "BIG回数",      "REG回数",
    "最大連チャン", "最大獲得枚数", "累計獲得枚数", "動画視聴回数",
};

}  // namespace

engine::Node& buildHistoryPanel(engine::Node& frame, engine::Resources& resources) {
    Node& panel = ui::group(frame, "objMenuHistory", {}, frame.size);
    const float top = panel.size.y * 0.5f;
    menu::heading(panel, "txtHistoryTitle", "ヒストリー");

    // The rows share the room under the heading, centred in it when they
    // reach their largest pitch.
    const float roomTop = top - 88.0f;
    // The page switch stands under the rows.
    const float roomBottom = -top + 92.0f;
    const float count = static_cast<float>(HistoryMenuManager::FIGURE_COUNT);
    // In a frame 920 high the room runs from 372 to -368, and 740 / 9 is about 82, so the limit of
    // 76 applies. At 600 high it is 420 / 9, about 47.
    const float pitch = std::min(kMaxPitch, (roomTop - roomBottom) / count);
    // Centres the block of rows: at 920 high it starts at 2 + 342 = 344, leaving 28 free above and
    // below. When the pitch is under the limit, this equals roomTop.
    const float listTop = (roomTop + roomBottom) * 0.5f + pitch * count * 0.5f;
    Node& lifetime = ui::group(panel, "objHistoryLifetime", {}, panel.size);
    const engine::Sprite plate =
        resources.sprite("Images/UI/ButtonDark").withBorder({20.0f, 20.0f, 20.0f, 20.0f});
    for (std::size_t i = 0; i < HistoryMenuManager::FIGURE_COUNT; ++i) {
        char suffix[8];
        // Gives "01" to "09", the same numbering with which the manager's awake looks up the
        // txtHistory labels.
        std::snprintf(suffix, sizeof suffix, "%02zu", i + 1);
        // The half step turns the slot's upper edge into the row's centre, so the first row of a
        // list starting at 344 with pitch 76 stands at 306.
        const float y = listTop - pitch * (static_cast<float>(i) + 0.5f);
        Node& row = ui::image(lifetime, std::string("imgHistoryRow") + suffix, plate, {0.0f, y},
                              {440.0f, pitch - 8.0f});
        ui::text(row, std::string("txtHistoryCaption") + suffix, kCaptions[i], {-86.0f, 0.0f},
                 {200.0f, 40.0f},
                 {.fontSize = 22.0f, .color = menu::kPaleText, .align = engine::TextAlign::Left});
        ui::text(row, std::string("txtHistory") + suffix, "", {88.0f, 0.0f}, {210.0f, 44.0f},
                 {.fontSize = 28.0f,
                  .color = menu::kGold,
                  .align = engine::TextAlign::Right,
                  .shadow = true});
    }
    // The second page: the last settled plays, newest first.
    Node& past = ui::group(panel, "objHistoryPastPlays", {}, panel.size);
    // The view takes the whole room between heading and buttons. Its content starts with no
    // height, and dispPastPlays sets it from the number of plays.
    Node& view = ui::group(past, "scrlPastPlays", {0.0f, (roomTop + roomBottom) * 0.5f},
                           {460.0f, roomTop - roomBottom});
    Node& content = ui::group(view, "scrlPastPlaysContent", {}, {460.0f, 0.0f});
    view.addComponent<engine::ScrollView>(content);
    ui::text(past, "txtPastPlaysNone", "まだ精算したプレイはありません",
             {0.0f, (roomTop + roomBottom) * 0.5f}, {440.0f, 40.0f},
             {.fontSize = 20.0f, .color = menu::kPaleText});
    past.setActive(false);

    // The bests page: fewer rows, each with the date under its figure.
    const float recordCount = static_cast<float>(HistoryMenuManager::RECORD_COUNT);
    // The same fitting as for the lifetime rows. In a room of 740 the limit of 96 holds for up to
    // seven record types; an eighth would bring the pitch down to 92.5.
    const float recordPitch = std::min(kMaxRecordPitch, (roomTop - roomBottom) / recordCount);
    const float recordTop = (roomTop + roomBottom) * 0.5f + recordPitch * recordCount * 0.5f;
    Node& bests = ui::group(panel, "objHistoryRecords", {}, panel.size);
    for (std::size_t i = 0; i < HistoryMenuManager::RECORD_COUNT; ++i) {
        char suffix[8];
        std::snprintf(suffix, sizeof suffix, "%02zu", i + 1);
        const float y = recordTop - recordPitch * (static_cast<float>(i) + 0.5f);
        Node& row = ui::image(bests, std::string("imgRecordRow") + suffix, plate, {0.0f, y},
                              {440.0f, recordPitch - 10.0f});
        ui::text(row, std::string("txtRecordCaption") + suffix,
                 ui::recordCaption(records::kRecordTypes[i]), {-96.0f, 0.0f}, {200.0f, 40.0f},
                 {.fontSize = 22.0f, .color = menu::kPaleText, .align = engine::TextAlign::Left});
        // The figure sits above the row's centre to make room for the date below it. Both right
        // edges are close, at 192 and 202.
        ui::text(row, std::string("txtRecord") + suffix, "", {92.0f, 14.0f}, {200.0f, 40.0f},
                 {.fontSize = 28.0f,
                  .color = menu::kGold,
                  .align = engine::TextAlign::Right,
                  .shadow = true});
        ui::text(row, std::string("txtRecordDate") + suffix, "", {92.0f, -20.0f}, {220.0f, 24.0f},
                 {.fontSize = 15.0f, .color = menu::kPaleText, .align = engine::TextAlign::Right});
    }
    // Hidden from the start like the past plays, since all three groups cover the same area.
    bests.setActive(false);

    // The pair is as wide as the rows: each button is 212 wide around -114 and 114, so the outer
    // edges meet -220 and 220 with 16 between them. Their captions are only the starting ones, and
    // showPage rewrites them.
    menu::darkButton(panel, resources, "btnHistoryRecords", "自己ベスト", {-114.0f, -top + 52.0f},
                     {212.0f, 60.0f}, 22.0f);
    menu::darkButton(panel, resources, "btnHistoryPage", "過去のプレイ", {114.0f, -top + 52.0f},
                     {212.0f, 60.0f}, 22.0f);

    // Attached once the labels and buttons exist, because the manager's awake looks them up by
    // name under this panel.
    panel.addComponent<HistoryMenuManager>();
    panel.setActive(false);
    return panel;
}

}  // namespace lumora::game
