#include "title/HistoryMenuManager.h"

#include <cstdio>
#include <vector>

#include "base/Log.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "ui/SlumpGraphView.h"

namespace lumora::game {
namespace {

struct PastPlayText {
    std::string name;
    std::string text;
    float y;
    float fontSize;
};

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
    const std::string settei =
        play.OpenSetteiFlg != 0 ? "設定" + std::to_string(play.Settei) : "設定?";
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
    if (engine::Node* page = node().find("btnHistoryPage")) {
        page->makeButton().onClick = [this] { tapPage(); };
    }
}

void HistoryMenuManager::tapPage() {
    showPage(!_pastPlaysShown);
}

void HistoryMenuManager::showPage(bool pastPlays) {
    _pastPlaysShown = pastPlays;
    engine::Node& panel = node();
    if (engine::Node* lifetime = panel.find("objHistoryLifetime")) {
        lifetime->setActive(!pastPlays);
    }
    if (engine::Node* past = panel.find("objHistoryPastPlays")) {
        past->setActive(pastPlays);
    }
    if (engine::Node* caption = panel.find("btnHistoryPageLabel")) {
        caption->setText(pastPlays ? "通算データ" : "過去のプレイ");
    }
    if (pastPlays) {
        dispPastPlays();
    }
}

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
    if (engine::Node* view = node().find("scrlPastPlays")) {
        if (auto* scroll = view->getComponent<engine::ScrollView>()) {
            scroll->setOffset(0.0f);
        }
    }
    content->size.y = PAST_PLAY_PITCH * static_cast<float>(plays.size());
    for (std::size_t i = 0; i < plays.size(); ++i) {
        const DPlayRecordEntity& play = plays[i];
        const std::string suffix = std::to_string(play.PlayNo);
        engine::Node& row = content->createChild("objPastPlay" + suffix);
        row.size = {content->size.x, PAST_PLAY_PITCH - 8.0f};
        row.position = {0.0f,
                        content->size.y * 0.5f - PAST_PLAY_PITCH * (static_cast<float>(i) + 0.5f)};
        row.setSprite(engine::Sprite{});
        row.color = {1.0f, 1.0f, 1.0f, 0.07f};
        for (const auto& [name, text, y, size] : pastPlayTexts(play)) {
            engine::Node& label = row.createChild(name + suffix);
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
            points.push_back({point.GameCount, point.MedalDiff, 0, 0});
        }
        ui::drawSlumpGraph(graph, points,
                           {.axisLabels = false, .lineWidth = 1.5f, .markerSize = 0.0f});
    }
}

void HistoryMenuManager::showThis() {
    engine::Node& panel = node();
    panel.position = {};
    dispHistoryData();
    showPage(false);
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
    const auto rows = _dHistoryAccs.selectData(DHistoryAccess::D_HISTORY_SELECT_BY_KEY,
                                               DHistoryAccess::lifetime());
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
