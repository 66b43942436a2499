#include "title/HistoryMenuManager.h"

#include <cstdio>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "log/Log.h"

namespace lumora::game {
namespace {

constexpr int kHistoryRow = 1;

// "回" counts times, "G" games, "枚" medals.
std::string withUnit(int figure, const char* unit) {
    return std::to_string(figure) + unit;
}

}  // namespace

void HistoryMenuManager::awake() {
    if (engine::Node* frame = scene().find("pnlMenu")) {
        pnlMenu = frame->ref();
    }
    for (std::size_t i = 0; i < FIGURE_COUNT; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "txtHistory%02zu", i + 1);
        if (engine::Node* label = node().find(name)) {
            txtHistory[i] = label->ref();
        }
    }
}

void HistoryMenuManager::showThis() {
    engine::Node& panel = node();
    panel.position = {};
    dispHistoryData();
    panel.setActive(true);
}

std::array<std::string, HistoryMenuManager::FIGURE_COUNT> HistoryMenuManager::historyTexts(
    const DHistoryEntity& history) {
    return {withUnit(history.PlayGameCount, "回"),      withUnit(history.TotalGameCount, "G"),
            withUnit(history.MaxNoBonusGameCount, "G"), withUnit(history.TotalBigBonus, "回"),
            withUnit(history.TotalRegBonus, "回"),      withUnit(history.MaxComboCount, "回"),
            withUnit(history.MaxGetMedal, "枚"),        withUnit(history.TotalGetMedalCount, "枚"),
            withUnit(history.ViewAdMovieCount, "回")};
}

void HistoryMenuManager::dispHistoryData() {
    const auto rows =
        _dHistoryAccs.selectData(DHistoryAccess::D_HISTORY_SELECT_BY_KEY, kHistoryRow);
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

void HistoryMenuManager::closeThis() {
    if (engine::Node* frame = pnlMenu.get()) {
        frame->setActive(false);
    }
}

}  // namespace lumora::game
