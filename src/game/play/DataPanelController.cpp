/*
 * Fills the data panel from the play's working records. awake finds the records and wires the
 * buttons, and showThis opens the panel on the page chosen last. While the panel is open, update
 * compares a small signature of the records with the one last drawn and calls dispData only when
 * they differ. dispData refills the figures, the bonus list and the estimate together, whichever
 * page is visible. Parts are looked up by name at each use and skipped when absent.
 */
#include "play/DataPanelController.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/Button.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "main/BonusList.h"
#include "main/RoleTables.h"
#include "main/SettingEstimate.h"
#include "play/LocalDataComponent.h"
#include "play/MainDataControllerComponent.h"
#include "play/layout/DataPanelView.h"
#include "play/layout/MainLook.h"
#include "title/SettingMenuManager.h"
#include "ui/SlumpGraphView.h"
#include "ui/Widgets.h"

namespace lumora::game {
namespace {

using engine::Node;

constexpr engine::Color kBigText{1.0f, 0.35f, 0.35f, 1.0f};
constexpr engine::Color kRegText{1.0f, 0.7f, 0.25f, 1.0f};

// Zero gets no sign, and a negative number brings its own minus from to_string.
std::string signedNumber(int value) {
    return (value > 0 ? "+" : "") + std::to_string(value);
}

// One in N games, as a hall counter prints it; "1/---" before the first.
std::string oddsText(int games, int bonuses) {
    // The division drops the remainder: 3 bonuses in 1000 games read "1/333".
    return bonuses > 0 ? "1/" + std::to_string(games / bonuses) : "1/---";
}

// Takes a share from 0 to 1, so 0.1234 reads "12.3%". snprintf cuts a longer text to the array
// instead of running past it.
std::string percentText(double p) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f%%", p * 100.0);
    return text;
}

}  // namespace

void DataPanelController::awake() {
    const Node& manager = _objects->objMainManager;
    if (auto* data = manager.getComponent<LocalDataComponent>()) {
        _localData = &data->localData;
    }
    if (auto* data = manager.getComponent<MainDataControllerComponent>()) {
        _mainDataCtrl = &data->mainDataController;
    }
    if (Node* close = node().find("btnDataClose")) {
        // The handler holds a bare this, so the button must not be clicked after this component is
        // gone.
        close->makeButton().onClick = [this] { closeThis(); };
    }
    if (Node* tab = node().find("btnDataTabCounter")) {
        tab->makeButton().onClick = [this] { showPage(PAGE::COUNTER); };
    }
    if (Node* tab = node().find("btnDataTabEstimate")) {
        tab->makeButton().onClick = [this] { showPage(PAGE::ESTIMATE); };
    }
}

void DataPanelController::update(float /*dt*/) {
    if (node().activeSelf() && signature() != _shown) {
        dispData();
    }
}

void DataPanelController::showThis() {
    node().setActive(true);
    // Opening puts the list back to offset 0, while the chosen page is remembered in _page.
    if (Node* list = node().find("scrlDataList")) {
        if (auto* scroll = list->getComponent<engine::ScrollView>()) {
            scroll->setOffset(0.0f);
        }
    }
    showPage(_page);
}

// Sets every part named in the two lists below active or inactive, so a new part has to join one
// of them or it will not follow the tabs. The closing dispData redraws even when the signature has
// not changed.
void DataPanelController::showPage(PAGE page) {
    _page = page;
    const bool counter = page == PAGE::COUNTER;
    for (const char* name : {"objSlumpGraph", "txtDataSummary", "txtDataRuns", "txtDataDiffs",
                             "txtDataHeadNum", "txtDataHeadType", "txtDataHeadGames",
                             "txtDataHeadPaid", "txtDataHeadMedal", "scrlDataList"}) {
        if (Node* part = node().find(name)) {
            part->setActive(counter);
        }
    }
    for (const char* name :
         {"txtEstimateHead", "objEstimateRow1", "objEstimateRow2", "objEstimateRow3",
          "objEstimateRow4", "objEstimateRow5", "objEstimateRow6", "txtEstimateBasis"}) {
        if (Node* part = node().find(name)) {
            part->setActive(!counter);
        }
    }
    // The chosen tab stands out; the other is dimmed.
    if (Node* tab = node().find("btnDataTabCounter")) {
        tab->color = counter ? engine::colors::white : engine::Color{0.6f, 0.6f, 0.7f, 1.0f};
    }
    if (Node* tab = node().find("btnDataTabEstimate")) {
        tab->color = counter ? engine::Color{0.6f, 0.6f, 0.7f, 1.0f} : engine::colors::white;
    }
    dispData();
}

void DataPanelController::closeThis() {
    node().setActive(false);
}

// Holds what update watches, not everything that is drawn. BonusAfterGameCount, for one, is absent
// and gets refreshed only when one of these values changes too, so a new figure that can change
// alone has to be added here and to the Signature type.
DataPanelController::Signature DataPanelController::signature() const {
    if (_localData == nullptr) {
        // The empty signature equals the initial _shown, so update asks for no redraw while there
        // are no records.
        return {};
    }
    const DGameEntity& game = _localData->dGameEntity;
    return {game.TotalGameCount,
            game.MedalOutCount - game.MedalInCount,
            game.CurrentMedal,
            _localData->dBonusHistory.size(),
            static_cast<int>(_localData->compBonus),
            static_cast<int>(_localData->compKoyaku)};
}

void DataPanelController::dispData() {
    if (_localData == nullptr) {
        return;
    }
    // Stored with every redraw; without it update would see a difference on each frame and rebuild
    // all the rows each time.
    _shown = signature();
    // The three methods below use _localData without a null check of their own and rely on the one
    // above.
    dispFigures();
    dispBonusList();
    dispEstimate();
}

void DataPanelController::dispFigures() {
    const DGameEntity& game = _localData->dGameEntity;
    const int medalDiff = game.MedalOutCount - game.MedalInCount;
    // The stored points, and the game just played even where the graph
    // keeps only every second or fourth game.
    std::vector<DSlumpGraphEntity> points = _localData->slumpGraph.points();
    // The test needs the points in ascending order of games. With 101 games played and the last
    // stored point at 100, a point for 101 is added, but only to this local copy, so the stored
    // graph stays as it is.
    if (points.empty() || points.back().GameCount < game.TotalGameCount) {
        points.push_back({game.TotalGameCount, medalDiff, 0, game.CurrentMedal});
    }
    if (Node* graph = node().find("objSlumpGraph")) {
        ui::drawSlumpGraph(*graph, points);
    }
    // A play starts at a difference of 0.
    int highest = 0;
    int lowest = 0;
    // A play that has only lost medals therefore reports a highest of 0, and one that has only won
    // a lowest of 0.
    for (const DSlumpGraphEntity& point : points) {
        highest = std::max(highest, point.MedalDiff);
        lowest = std::min(lowest, point.MedalDiff);
    }
    const int total = game.TotalGameCount;
    // The combined odds come from the sum of both counts, not from the two printed odds: 2 BIG and
    // 1 REG in 600 games read 1/300, 1/600 and 1/200.
    if (Node* summary = node().find("txtDataSummary")) {
        summary->setText("BIG " + std::to_string(game.BigBonusCount) + " " +
                         oddsText(total, game.BigBonusCount) + "　REG " +
                         std::to_string(game.RegBonusCount) + " " +
                         oddsText(total, game.RegBonusCount) + "　合算 " +
                         oddsText(total, game.BigBonusCount + game.RegBonusCount));
    }
    if (Node* runs = node().find("txtDataRuns")) {
        runs->setText("総回転 " + std::to_string(total) + "G　ボーナス間 " +
                      std::to_string(game.BonusAfterGameCount) + "G　最大 " +
                      std::to_string(game.NoBonusGameCurrentMax) + "G");
    }
    if (Node* diffs = node().find("txtDataDiffs")) {
        diffs->setText("差枚 " + signedNumber(medalDiff) + "　最高 " + signedNumber(highest) +
                       "　最低 " + signedNumber(lowest));
    }
}

void DataPanelController::dispEstimate() {
    if (_mainDataCtrl == nullptr) {
        return;
    }
    const estimate::PlayEstimate play = estimate::estimateOfPlay(*_mainDataCtrl, *_localData);
    for (std::size_t k = 0; k < play.odds.size(); ++k) {
        // Node names count from 1, so odds[0] fills row 1.
        const std::string n = std::to_string(k + 1);
        if (Node* bar = node().find("imgEstimateBar" + n)) {
            // The bar is placed by its centre, so shrinking it also moves it to keep its left edge
            // still. With a full width of 200 and a share of 0.25 the width is 50 and the centre
            // lies 75 left of kEstimateBarX, which leaves the edge 100 to the left, where the full
            // bar has it.
            const float width = layout::kEstimateBarWidth * static_cast<float>(play.odds[k]);
            bar->size.x = width;
            bar->position.x =
                layout::kEstimateBarX - layout::kEstimateBarWidth * 0.5f + width * 0.5f;
            // A bar narrower than half a unit is hidden, while its percentage is still written.
            bar->setActive(width >= 0.5f);
        }
        if (Node* pct = node().find("txtEstimatePct" + n)) {
            pct->setText(percentText(play.odds[k]));
        }
    }
    if (Node* basis = node().find("txtEstimateBasis")) {
        const estimate::SettingEvidence& e = play.evidence;
        std::string text =
            (play.video ? std::string("動画の高設定の抽選")
                        : "設定レベル" + SettingMenuManager::setteiLevelText(play.setteiLevel) +
                              "の抽選") +
            "と、" + std::to_string(e.drawnGames) + "G・BIG " + std::to_string(e.big) + "・REG " +
            std::to_string(e.reg);
        // The grape count is optional and is named only when there is one; a count of 0 is still
        // printed.
        if (e.grapes) {
            text += "・ブドウ " + std::to_string(*e.grapes);
        }
        basis->setText(text + " から計算");
    }
}

void DataPanelController::dispBonusList() {
    Node* content = node().find("scrlDataListContent");
    if (content == nullptr) {
        return;
    }
    const std::vector<BonusListRow> rows =
        bonusListRows(_localData->dBonusHistory, _localData->slumpGraph.points());
    // Old rows go before new ones are built under the same names. Walking up by index relies on
    // destroy() leaving the child list unchanged during the loop; if children left at once, every
    // second row would be skipped.
    for (std::size_t i = 0; i < content->childCount(); ++i) {
        content->child(i).destroy();
    }
    if (Node* none = node().find("txtDataNoBonus")) {
        none->setActive(rows.empty());
    }
    const float pitch = layout::kDataRowPitch;
    // The height is set before the rows are placed, since each y is measured down from the top
    // edge. Three rows at a pitch of 40 give a height of 120 and centres at 40, 0 and -40.
    content->size.y = pitch * static_cast<float>(rows.size());
    const float width = content->size.x;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const BonusListRow& row = rows[i];
        const std::string suffix = std::to_string(row.number);
        Node& line =
            ui::group(*content, "objDataRow" + suffix,
                      {0.0f, content->size.y * 0.5f - pitch * (i + 0.5f)}, {width, pitch - 4.0f});
        line.setSprite(engine::Sprite{});
        // The first row and every second one after it get a faint white band; the others have zero
        // alpha.
        line.color = i % 2 == 0 ? engine::Color{1.0f, 1.0f, 1.0f, 0.06f}
                                : engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
        // Any kind other than 1 is listed as REG, with REG's payout.
        const bool big = row.bonusType == 1;
        const ui::TextStyle cell{.fontSize = 19.0f, .color = layout::kPanelText};
        ui::text(line, "txtDataRowNum" + suffix, std::to_string(row.number), {-195.0f, 0.0f},
                 {60.0f, 30.0f}, cell);
        ui::text(line, "txtDataRowType" + suffix, big ? "BIG" : "REG", {-125.0f, 0.0f},
                 {80.0f, 30.0f}, {.fontSize = 19.0f, .color = big ? kBigText : kRegText});
        ui::text(line, "txtDataRowGames" + suffix, std::to_string(row.games) + "G", {-35.0f, 0.0f},
                 {100.0f, 30.0f}, cell);
        // This is the fixed payout from the role table, the same for every bonus of a kind; the
        // medals column below comes from the row itself and shows "-" when it has no value.
        const auto paid = roles::kPayout[roles::index(big ? GlobalData::KOYAKU::BONUS_BIG
                                                          : GlobalData::KOYAKU::BONUS_REG)];
        ui::text(line, "txtDataRowPaid" + suffix, std::to_string(paid) + "枚", {65.0f, 0.0f},
                 {100.0f, 30.0f}, cell);
        ui::text(line, "txtDataRowMedal" + suffix,
                 row.medals ? std::to_string(*row.medals) + "枚" : "-", {170.0f, 0.0f},
                 {110.0f, 30.0f}, cell);
    }
}

}  // namespace lumora::game
