/*
 * Draws the data panel out of the scene's shared LocalData, which awake looks up once and the
 * other methods only read. While the panel is open, update compares a small signature of the
 * records with the one kept from the last drawing and redraws when they differ; showThis draws
 * without comparing. A drawing fills the graph, the summary line and the bonus rows in that order,
 * and a node the panel lacks is skipped.
 */
#include "main/DataPanelController.h"

#include <string>

#include "engine/Button.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "main/BonusList.h"
#include "main/LocalDataComponent.h"
#include "main/SceneLookup.h"
#include "main/layout/DataPanelView.h"
#include "main/layout/MainLook.h"
#include "ui/SlumpGraphView.h"
#include "ui/Widgets.h"

namespace lumora::game {
namespace {

using engine::Node;

constexpr engine::Color kBigText{1.0f, 0.35f, 0.35f, 1.0f};
constexpr engine::Color kRegText{1.0f, 0.7f, 0.25f, 1.0f};

// Only a value above zero gets a sign here, as to_string already writes the minus: 120 gives
// "+120", -45 gives "-45" and 0 gives "0".
std::string signedNumber(int value) {
    return (value > 0 ? "+" : "") + std::to_string(value);
}

}  // namespace

// Without the manager or its component _localData stays null; the signature then keeps its default
// value and dispData returns before drawing anything.
void DataPanelController::awake() {
    if (Node* manager = findSceneNode(scene(), "ObjMainManager")) {
        if (auto* data = manager->getComponent<LocalDataComponent>()) {
            _localData = &data->localData;
        }
    }
    if (Node* close = node().find("btnDataClose")) {
        close->makeButton().onClick = [this] { closeThis(); };
    }
}

void DataPanelController::update(float /*dt*/) {
    if (node().activeSelf() && signature() != _shown) {
        dispData();
    }
}

void DataPanelController::showThis() {
    node().setActive(true);
    if (Node* list = node().find("scrlDataList")) {
        if (auto* scroll = list->getComponent<engine::ScrollView>()) {
            scroll->setOffset(0.0f);
        }
    }
    // Drawn whatever the signature says, so the panel is current as soon as it opens and not one
    // update later.
    dispData();
}

void DataPanelController::closeThis() {
    node().setActive(false);
}

// A change is noticed only through these four values. A new figure on the panel must move one of
// them or be added here, or the open panel keeps showing the old one.
DataPanelController::Signature DataPanelController::signature() const {
    if (_localData == nullptr) {
        return {};
    }
    const DGameEntity& game = _localData->dGameEntity;
    return {game.TotalGameCount, game.MedalOutCount - game.MedalInCount, game.CurrentMedal,
            _localData->dBonusHistory.size()};
}

void DataPanelController::dispData() {
    if (_localData == nullptr) {
        return;
    }
    // Stored before the drawing, so the next update compares against the records that this drawing
    // shows.
    _shown = signature();
    const DGameEntity& game = _localData->dGameEntity;
    const int medalDiff = game.MedalOutCount - game.MedalInCount;
    // The stored points, and the game just played even where the graph
    // keeps only every second or fourth game.
    std::vector<DSlumpGraphEntity> points = _localData->slumpGraph.points();
    // With the last stored point at game 40 and 41 games played, a point for game 41 is appended;
    // at 40 games nothing is added. The vector is a copy, so the stored graph does not grow by
    // being looked at.
    if (points.empty() || points.back().GameCount < game.TotalGameCount) {
        points.push_back({game.TotalGameCount, medalDiff, 0, game.CurrentMedal});
    }
    if (Node* graph = node().find("objSlumpGraph")) {
        ui::drawSlumpGraph(*graph, points);
    }
    if (Node* summary = node().find("txtDataSummary")) {
        summary->setText("BIG " + std::to_string(game.BigBonusCount) + "　REG " +
                         std::to_string(game.RegBonusCount) + "　総回転 " +
                         std::to_string(game.TotalGameCount) + "G　差枚 " +
                         signedNumber(medalDiff));
    }
    dispBonusList();
}

void DataPanelController::dispBonusList() {
    Node* content = node().find("scrlDataListContent");
    if (content == nullptr) {
        return;
    }
    const std::vector<BonusListRow> rows =
        bonusListRows(_localData->dBonusHistory, _localData->slumpGraph.points());
    // The old rows go before the new ones are built. The index moves on past each destroyed child,
    // so the loop relies on destroy() leaving the child list in place until it ends.
    for (std::size_t i = 0; i < content->childCount(); ++i) {
        content->child(i).destroy();
    }
    if (Node* none = node().find("txtDataNoBonus")) {
        none->setActive(rows.empty());
    }
    const float pitch = layout::kDataRowPitch;
    // The height has to be set before the rows are placed, because their positions are worked out
    // from it.
    content->size.y = pitch * static_cast<float>(rows.size());
    const float width = content->size.x;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const BonusListRow& row = rows[i];
        const std::string suffix = std::to_string(row.number);
        // Positions count from the content's centre: three rows of pitch p make a height of 3p, so
        // the rows sit at p, 0 and -p. Each is 4 units lower than the pitch, which leaves a gap
        // between neighbours.
        Node& line =
            ui::group(*content, "objDataRow" + suffix,
                      {0.0f, content->size.y * 0.5f - pitch * (i + 0.5f)}, {width, pitch - 4.0f});
        line.setSprite(engine::Sprite{});
        line.color = i % 2 == 0 ? engine::Color{1.0f, 1.0f, 1.0f, 0.06f}
                                : engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
        // Type 1 is a BIG; every other value is listed as REG.
        const bool big = row.bonusType == 1;
        const ui::TextStyle cell{.fontSize = 19.0f, .color = layout::kPanelText};
        ui::text(line, "txtDataRowNum" + suffix, std::to_string(row.number), {-170.0f, 0.0f},
                 {80.0f, 30.0f}, cell);
        ui::text(line, "txtDataRowType" + suffix, big ? "BIG" : "REG", {-75.0f, 0.0f},
                 {100.0f, 30.0f}, {.fontSize = 19.0f, .color = big ? kBigText : kRegText});
        ui::text(line, "txtDataRowGames" + suffix, std::to_string(row.games) + "G", {40.0f, 0.0f},
                 {120.0f, 30.0f}, cell);
        // The medals are optional, and a row without a value shows a dash instead of a zero.
        ui::text(line, "txtDataRowMedal" + suffix,
                 row.medals ? std::to_string(*row.medals) + "枚" : "-", {160.0f, 0.0f},
                 {120.0f, 30.0f}, cell);
    }
}

}  // namespace lumora::game
