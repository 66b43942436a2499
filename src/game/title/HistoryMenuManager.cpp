/*
 * Fills the history panel from three stores: lifetime figures, personal bests and past plays with
 * their graphs. showThis loads the lifetime figures and opens their page; the two page buttons
 * then go through showPage, which switches the visible group, renames the buttons and loads the
 * bests or the past plays. The current page is kept in _page, and the tap handlers decide from it
 * where to go. Nodes are found by name, so the names here must match those of the panel's layout.
 */
#include "title/HistoryMenuManager.h"

#include <cstdio>
#include <vector>

#include "base/Log.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "ui/RecordText.h"
#include "ui/SlumpGraphView.h"

namespace lumora::game {
namespace {

// One line of a past play's row. The name is only a prefix, to which dispPastPlays adds the play's
// number, and y is measured from the row's centre.
struct PastPlayText {
    std::string name;
    std::string text;
    float y;
    float fontSize;
};

// Pads to at least two digits, so 7 becomes "07" while 123 keeps all three. The buffer holds seven
// characters and snprintf cuts off what goes beyond.
std::string twoDigits(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

// Three lines: when, what the play was, and what it brought.
std::vector<PastPlayText> pastPlayTexts(const DPlayRecordEntity& play) {
    const std::string when = std::to_string(play.PlayYear) + "/" + twoDigits(play.PlayMonth) + "/" +
                             twoDigits(play.PlayDay) + " " + twoDigits(play.PlayHour) + ":" +
                             twoDigits(play.PlayMinute);
    // The setting is revealed only when the play's OpenSetteiFlg is set; otherwise a question mark
    // stands in its place.
    const std::string settei =
        play.OpenSetteiFlg != 0 ? "設定" + std::to_string(play.Settei) : "設定?";
    // A gain gets an explicit plus sign, as in "+120". A loss brings its own minus from to_string,
    // and zero stands without a sign.
    return {
        {"txtPastPlayWhen", "No." + std::to_string(play.PlayNo) + "  " + when + "  " + settei,
         30.0f, 17.0f},
        {"txtPastPlayGames",
         std::to_string(play.TotalGameCount) + "G  BIG " + std::to_string(play.BigBonusCount) +
             "  REG " + std::to_string(play.RegBonusCount),
         0.0f, 19.0f},
        {"txtPastPlayResult",
         "差枚 " + std::string(play.MedalDiff > 0 ? "+" : "") + std::to_string(play.MedalDiff) +
             "  " + std::to_string(play.GetGold) + "ゴールド",
         -30.0f, 19.0f},
    };
}

// "回" counts times, "G" games, "枚" medals.
std::string withUnit(int figure, const char* unit) {
    return std::to_string(figure) + unit;
}

}  // namespace

// Keeps refs to the frame, which closeThis hides, and to the nine figure labels, and wires the two
// page buttons. A node that is not found is skipped, so its ref stays unset.
void HistoryMenuManager::awake() {
    if (engine::Node* frame = scene().find("pnlMenu")) {
        pnlMenu = frame->ref();
    }
    // Labels are numbered from 01, so index 0 binds txtHistory01 and index 8 txtHistory09.
    for (std::size_t i = 0; i < FIGURE_COUNT; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "txtHistory%02zu", i + 1);
        if (engine::Node* label = node().find(name)) {
            txtHistory[i] = label->ref();
        }
    }
    if (engine::Node* page = node().find("btnHistoryPage")) {
        page->makeButton().onClick = [this] { tapPage(); };
    }
    if (engine::Node* page = node().find("btnHistoryRecords")) {
        page->makeButton().onClick = [this] { tapRecords(); };
    }
}

// Only the past plays page leads back to the lifetime figures. From the bests page this button
// goes straight to the past plays, and tapRecords mirrors that.
void HistoryMenuManager::tapPage() {
    showPage(_page == PAGE::PAST_PLAYS ? PAGE::LIFETIME : PAGE::PAST_PLAYS);
}

void HistoryMenuManager::tapRecords() {
    showPage(_page == PAGE::RECORDS ? PAGE::LIFETIME : PAGE::RECORDS);
}

void HistoryMenuManager::showPage(PAGE page) {
    _page = page;
    engine::Node& panel = node();
    if (engine::Node* lifetime = panel.find("objHistoryLifetime")) {
        lifetime->setActive(page == PAGE::LIFETIME);
    }
    if (engine::Node* bests = panel.find("objHistoryRecords")) {
        bests->setActive(page == PAGE::RECORDS);
    }
    if (engine::Node* past = panel.find("objHistoryPastPlays")) {
        past->setActive(page == PAGE::PAST_PLAYS);
    }
    // Each button names where it leads from here.
    if (engine::Node* caption = panel.find("btnHistoryPageLabel")) {
        caption->setText(page == PAGE::PAST_PLAYS ? "通算データ" : "過去のプレイ");
    }
    if (engine::Node* caption = panel.find("btnHistoryRecordsLabel")) {
        caption->setText(page == PAGE::RECORDS ? "通算データ" : "自己ベスト");
    }
    // Bests and past plays are read again whenever their page opens. The lifetime page has no load
    // here: it shows what showThis last wrote into its labels.
    if (page == PAGE::RECORDS) {
        dispRecords();
    } else if (page == PAGE::PAST_PLAYS) {
        dispPastPlays();
    }
}

std::array<HistoryMenuManager::RecordText, HistoryMenuManager::RECORD_COUNT>
HistoryMenuManager::recordTexts(const std::vector<DPersonalRecordEntity>& stored) {
    std::array<RecordText, RECORD_COUNT> texts;
    for (std::size_t i = 0; i < RECORD_COUNT; ++i) {
        const records::RECORD_TYPE type = records::kRecordTypes[i];
        // The dash and the "no record yet" text stay in place unless a stored record of this type
        // replaces them.
        texts[i] = {"―", "まだ記録がありません"};
        // The search runs to the end of the list, so if a type occurs twice the later record wins.
        // Stored types that are not in kRecordTypes are ignored.
        for (const DPersonalRecordEntity& record : stored) {
            if (record.RecordType == static_cast<int>(type)) {
                texts[i] = {ui::recordValueText(type, record.RecordValue),
                            ui::recordDateText(record)};
            }
        }
    }
    return texts;
}

// Text i goes to the labels numbered i + 1, so the first record type fills txtRecord01 and
// txtRecordDate01.
void HistoryMenuManager::dispRecords() {
    const auto texts = recordTexts(
        _dPersonalRecordAccs.selectData(DPersonalRecordAccess::D_PERSONAL_RECORD_SELECT_ALL));
    for (std::size_t i = 0; i < RECORD_COUNT; ++i) {
        char suffix[8];
        std::snprintf(suffix, sizeof suffix, "%02zu", i + 1);
        if (engine::Node* value = node().find(std::string("txtRecord") + suffix)) {
            value->setText(texts[i].value);
        }
        if (engine::Node* date = node().find(std::string("txtRecordDate") + suffix)) {
            date->setText(texts[i].date);
        }
    }
}

// Rebuilds the rows on each opening of the page, from at most PAST_PLAY_COUNT plays. Without the
// content node there is nowhere to put rows, and nothing is read.
void HistoryMenuManager::dispPastPlays() {
    engine::Node* content = node().find("scrlPastPlaysContent");
    if (content == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < content->childCount(); ++i) {
        content->child(i).destroy();
    }
    const auto plays = _dPlayRecordAccs.selectData(DPlayRecordAccess::D_PLAY_RECORD_SELECT_LATEST,
                                                   PAST_PLAY_COUNT);
    if (engine::Node* none = node().find("txtPastPlaysNone")) {
        none->setActive(plays.empty());
    }
    // An earlier visit may have left the list scrolled, so it goes back to its start for the new
    // rows.
    if (engine::Node* view = node().find("scrlPastPlays")) {
        if (auto* scroll = view->getComponent<engine::ScrollView>()) {
            scroll->setOffset(0.0f);
        }
    }
    // The height follows the number of rows, as the row positions below are measured from the
    // content's upper edge: three plays give 312, none gives 0.
    content->size.y = PAST_PLAY_PITCH * static_cast<float>(plays.size());
    for (std::size_t i = 0; i < plays.size(); ++i) {
        const DPlayRecordEntity& play = plays[i];
        // Node names carry the play's number rather than the row's place, so play 12 gives
        // objPastPlay12 wherever it stands.
        const std::string suffix = std::to_string(play.PlayNo);
        engine::Node& row = content->createChild("objPastPlay" + suffix);
        row.size = {content->size.x, PAST_PLAY_PITCH - 8.0f};
        // Rows hang from the top edge, each centred in its own slot. With three plays the centres
        // are 156 - 52 = 104, then 0 and -104.
        row.position = {0.0f,
                        content->size.y * 0.5f - PAST_PLAY_PITCH * (static_cast<float>(i) + 0.5f)};
        row.setSprite(engine::Sprite{});
        row.color = {1.0f, 1.0f, 1.0f, 0.07f};
        for (const auto& [name, text, y, size] : pastPlayTexts(play)) {
            engine::Node& label = row.createChild(name + suffix);
            // The text spans -223 to 67 and the graph beside it 73 to 223, so a wider label would
            // run into the graph.
            label.position = {-78.0f, y};
            label.size = {290.0f, 30.0f};
            label.setText(text);
            label.label->fontSize = size;
            label.label->align = engine::TextAlign::Left;
        }
        engine::Node& graph = row.createChild("objPastPlayGraph" + suffix);
        graph.position = {148.0f, 0.0f};
        graph.size = {150.0f, row.size.y - 14.0f};
        std::vector<DSlumpGraphEntity> points;
        for (const DPlayRecordGraphEntity& point : _dPlayRecordAccs.selectGraph(play.PlayNo)) {
            // The graph view draws DSlumpGraphEntity points, so the stored points are converted.
            // Only game count and medal difference are carried over; the remaining two values are
            // set to 0.
            points.push_back({point.GameCount, point.MedalDiff, 0, 0});
        }
        ui::drawSlumpGraph(graph, points,
                           {.axisLabels = false, .lineWidth = 1.5f, .markerSize = 0.0f});
    }
}

// The panel is activated last, when the figures are written and the lifetime page is chosen,
// whichever page was open before.
void HistoryMenuManager::showThis() {
    engine::Node& panel = node();
    panel.position = {};
    dispHistoryData();
    showPage(PAGE::LIFETIME);
    panel.setActive(true);
}

std::array<std::string, HistoryMenuManager::FIGURE_COUNT> HistoryMenuManager::historyTexts(
    const DHistoryEntity& history) {
    // The order is fixed by the layout's captions: text i stands beside caption i. Index 2, for
    // instance, puts MaxNoBonusGameCount next to "最大ハマリ", so a change here needs the same change
    // there.
    return {withUnit(history.PlayGameCount, "回"),      withUnit(history.TotalGameCount, "G"),
            withUnit(history.MaxNoBonusGameCount, "G"), withUnit(history.TotalBigBonus, "回"),
            withUnit(history.TotalRegBonus, "回"),      withUnit(history.MaxComboCount, "回"),
            withUnit(history.MaxGetMedal, "枚"),        withUnit(history.TotalGetMedalCount, "枚"),
            withUnit(history.ViewAdMovieCount, "回")};
}

void HistoryMenuManager::dispHistoryData() {
    const auto rows = _dHistoryAccs.selectData(DHistoryAccess::D_HISTORY_SELECT_BY_KEY,
                                               DHistoryAccess::lifetime());
    // Without a lifetime row the labels keep whatever text they had.
    if (rows.empty()) {
        log::debug("ヒストリーデータの取得に失敗しました");
        return;
    }
    const auto texts = historyTexts(rows.front());
    for (std::size_t i = 0; i < FIGURE_COUNT; ++i) {
        if (engine::Node* label = txtHistory[i].get()) {
            label->setText(texts[i]);
        }
    }
}

// Hides the whole menu frame, not just this panel, so the title shows again.
void HistoryMenuManager::closeThis() {
    if (engine::Node* frame = pnlMenu.get()) {
        frame->setActive(false);
    }
}

}  // namespace lumora::game
