/*
 * Shows the totals of a finished play, has a Settlement close it, then counts the gold up step by
 * step. awake gathers the nodes and play data the other methods read, so it has to run first.
 * dispResult fills the labels, settles, and on success schedules the first step.
 * incrementChangeGold then reschedules itself through _goldChain until the total is reached, when
 * the setting may be revealed and the return button appears. _goldCounting and _goldSkipped link
 * that count to skipChangeGold.
 */
#include "play/ResultController.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "base/Log.h"
#include "dbaccess/DatabaseFileName.h"
#include "dbaccess/LastGoodCopy.h"
#include "dbaccess/SqliteDatabase.h"
#include "dbaccess/access/DSettingAccess.h"
#include "engine/Scene.h"
#include "global/GlobalData.h"
#include "main/SettingEstimate.h"
#include "main/Settlement.h"
#include "play/DataDispController.h"
#include "play/LocalDataComponent.h"
#include "play/MainDataControllerComponent.h"
#include "play/MainSceneManager.h"
#include "play/layout/MainLayout.h"
#include "play/layout/ResultPanelView.h"
#include "services/AudioManager.h"
#include "ui/GoldText.h"
#include "ui/RecordText.h"
#include "ui/SlumpGraphView.h"
#include "util/AchievementCheckUtil.h"
#include "util/Saturating.h"

namespace lumora::game {
namespace {

using RETURN_TITLE_EVENT = GlobalData::RETURN_TITLE_EVENT;

}  // namespace

void ResultController::awake() {
    const MainSceneObjects& objects = *_objects;
    txtBigNum = &objects.txtBigNum;
    txtRegNum = &objects.txtRegNum;
    txtTotalGameCount = &objects.txtResultTotalGameCount;
    txtTotalRange = &objects.txtTotalRange;
    txtGetMedalNum = &objects.txtGetMedalNum;
    txtGetMedalNumDiff = &objects.txtGetMedalNumDiff;
    txtLastResultNum = &objects.txtLastResultNum;
    objOpenSettei = &objects.objOpenSettei;
    txtOpenSettei = &objects.txtOpenSettei;
    txtChangeRate = &objects.txtChangeRate;
    txtHighModePoint = &objects.txtHighModePoint;
    btnReturnTitle = &objects.btnReturnTitle;
    objNewRecord = &objects.objNewRecord;
    txtNewRecord = &objects.txtNewRecord;
    objMainMngr = &objects.objMainManager;
    // A component that isn't found leaves its pointer null. dispResult gives up without the two
    // data pointers, while a null _mainSceneMngr just means that no achievement is announced.
    if (auto* data = objMainMngr->getComponent<LocalDataComponent>()) {
        _localData = &data->localData;
    }
    if (auto* data = objMainMngr->getComponent<MainDataControllerComponent>()) {
        _mainDataCtrl = &data->mainDataController;
    }
    _mainSceneMngr = objMainMngr->getComponent<MainSceneManager>();
}

void ResultController::dispSlumpGraph() {
    engine::Node& area = _objects->objResultGraph;
    const DGameEntity& game = _localData->dGameEntity;
    std::vector<DSlumpGraphEntity> points = _localData->slumpGraph.points();
    const int medalDiff = game.MedalOutCount - game.MedalInCount;
    // The recorded points can end before the play did, so a closing point is added: with the last
    // one at game 480 and a total of 500, the line runs on to game 500. Only this local copy
    // grows.
    if (points.empty() || points.back().GameCount < game.TotalGameCount) {
        points.push_back({game.TotalGameCount, medalDiff, 0, game.CurrentMedal});
    }
    // The frame is scaled down on short screens; its axis labels make up for it.
    const float scale = _objects->imgResultFrame.scale.y;
    ui::drawSlumpGraph(area, points,
                       {.axisLabels = true,
                        .lineWidth = 2.0f,
                        .markerSize = 7.0f,
                        .fontSize = layout::legibleFontSize(13.0f, scale)});
}

bool ResultController::dispResult() {
    if (_localData == nullptr || _mainDataCtrl == nullptr) {
        return false;
    }
    const DGameEntity& game = _localData->dGameEntity;
    // This button and the setting below stay hidden until the gold count-up ends and shows them.
    if (btnReturnTitle != nullptr) {
        btnReturnTitle->setActive(false);
    }
    if (objOpenSettei != nullptr) {
        objOpenSettei->setActive(false);
    }
    dispNewRecords({});
    node().setActive(true);
    node().position = {};

    setLabelText(txtBigNum, std::to_string(game.BigBonusCount));
    setLabelText(txtRegNum, std::to_string(game.RegBonusCount));
    setLabelText(txtTotalGameCount, std::to_string(game.TotalGameCount));
    // Whole games per bonus, rounded down: 1000 games with 4 and 3 bonuses give 1000 / 7, shown as
    // 1/142. Without a bonus the division is skipped and the label reads 1/0.
    const int bonusNum = saturatedAdd(game.BigBonusCount, game.RegBonusCount);
    setLabelText(txtTotalRange,
                 "1/" + std::to_string(bonusNum > 0 ? game.TotalGameCount / bonusNum : 0));

    setLabelText(txtGetMedalNum, std::to_string(game.CurrentMedal));
    const int medalDiff = getMedalDiff(game.CurrentMedal);
    setLabelText(txtGetMedalNumDiff, std::to_string(medalDiff));
    dispChangeRate();
    dispSlumpGraph();

    // The settlement writes everything of it in one transaction; this
    // screen only shows what it gave.
    Settlement settlement(*_localData, *_mainDataCtrl, _services.achievements);
    const SettlementResult result =
        settlement.settle(_services.global.adHidden, _mainSceneMngr != nullptr);
    // The panel was already switched on above, so a failed settlement has to hide it again and
    // clear the gold and the title event. Returning here also keeps the count-up from being
    // scheduled.
    if (!result.written) {
        changeGold = 0;
        node().setActive(false);
        _services.global.returnTitleEvent = RETURN_TITLE_EVENT::NONE;
        return false;
    }
    setLabelText(txtHighModePoint, "高設定ポイント:" + std::to_string(result.highSettingPoints));
    _services.global.mAchievementUpdateFlg = result.achievementsWaiting;
    _services.global.returnTitleEvent = result.titleEvent;
    changeGold = result.gold;
    dispNewRecords(result.newRecords);
    // The settled state is the one a damaged file goes back to.
    keepLastGoodCopy(SqliteDatabase::open(kDatabaseFileName).workingPath());
    // Announced only once it is written, so a failed attempt shows no banner.
    if (_mainSceneMngr != nullptr) {
        _mainSceneMngr->checkToDispAchievement(result.achievementNo);
    }
    setLabelText(txtLastResultNum, goldText(0));
    // Raised before the start delay, so a tap during those 0.85 seconds already counts as a skip.
    // _goldSkipped is cleared so that a skip of an earlier count doesn't end this one at once.
    _goldCounting = true;
    _goldSkipped = false;
    after(kCountStartDelay, [this] { incrementChangeGold(0, changeGold); });
    return true;
}

int ResultController::getMedalDiff(int totalMedalNum) {
    return Settlement(*_localData, *_mainDataCtrl, _services.achievements).medalDiff(totalMedalNum);
}

int ResultController::getChangeGold(int medalNum) {
    return Settlement(*_localData, *_mainDataCtrl, _services.achievements).gold(medalNum);
}

// The sign is written separately because integer division loses it below one: -5 has a whole part
// of 0 and a tenth of 5, and comes out as -0.5.
std::string ResultController::formatChangeRate(int changeRate) {
    const int whole = std::abs(changeRate) / 10;
    const int tenth = std::abs(changeRate) % 10;
    std::string text = changeRate < 0 ? "-" : "";
    text += std::to_string(whole);
    if (tenth != 0) {
        text += "." + std::to_string(tenth);
    }
    return text;
}

void ResultController::dispChangeRate() {
    // Cleared first, so that without a settings row the label stays blank instead of keeping old
    // text.
    setLabelText(txtChangeRate, "");
    const auto rows = DSettingAccess().selectData(DSettingAccess::D_SETTING_SELECT_BY_KEY,
                                                  DSettingAccess::settings());
    if (!rows.empty()) {
        setLabelText(txtChangeRate, formatChangeRate(rows.front().ChangeRate) + "枚交換");
    }
}

void ResultController::setTitleEvent() {
    _services.global.returnTitleEvent =
        Settlement(*_localData, *_mainDataCtrl, _services.achievements)
            .titleEvent(_services.global.adHidden)
            .event;
}

// Chosen by the final amount, not the figure on show, so the pace holds through one count. For
// 2000 gold the figures from 0 to 2000 make 21 waits of 0.015, about 0.3 seconds.
double ResultController::goldStepDelay(int toNum) {
    if (toNum >= 1501 && toNum <= 3000) {
        return 0.015;
    }
    if (toNum >= 30001) {
        return 0.01;
    }
    return 0.025;
}

// Shows one figure and schedules the next. A total of 250 shows 0, 100, 200 and 250, as std::min
// stops the last step from overshooting. The ending runs one delay after the final figure; a total
// of 0 is shown once and ends without the sound.
void ResultController::incrementChangeGold(int dispNum, int toNum) {
    // Steps already scheduled when the player skipped land on the end.
    if (_goldSkipped) {
        dispNum = toNum;
    }
    setLabelText(txtLastResultNum, goldText(dispNum));
    _goldChain.after(goldStepDelay(toNum), [this, dispNum, toNum] {
        if (dispNum < toNum) {
            incrementChangeGold(std::min(dispNum + kGoldStep, toNum), toNum);
            return;
        }
        _goldCounting = false;
        if (dispNum > 0) {
            _services.audio.PlaySE("se_cash");
        }
        checkToDispOpenSettei();
        after(kReturnButtonDelay, [this] {
            if (btnReturnTitle != nullptr) {
                btnReturnTitle->setActive(true);
            }
        });
    });
}

// Cancels nothing: the pending step still fires and leads to the ending, which therefore runs
// once. Taps outside a count or after the first skip do nothing.
void ResultController::skipChangeGold() {
    if (!_goldCounting || _goldSkipped) {
        return;
    }
    _goldSkipped = true;
    setLabelText(txtLastResultNum, goldText(changeGold));
}

void ResultController::dispNewRecords(std::span<const records::NewRecord> newRecords) {
    setLabelText(txtNewRecord, ui::newRecordsText(newRecords));
    // Kept legible where a short screen scales the frame down.
    if (txtNewRecord != nullptr && txtNewRecord->label) {
        txtNewRecord->label->fontSize =
            layout::legibleFontSize(layout::kNewRecordFontSize, _objects->imgResultFrame.scale.y);
    }
    if (objNewRecord != nullptr) {
        objNewRecord->setActive(!newRecords.empty());
    }
}

void ResultController::checkToDispOpenSettei() {
    if (_mainDataCtrl == nullptr || !_mainDataCtrl->checkOpenSettei()) {
        return;
    }
    // Beside the truth, what the estimate gave it when the play ended.
    const int settei = _localData->dGameEntity.Settei;
    const auto odds = estimate::estimateOfPlay(*_mainDataCtrl, *_localData).odds;
    std::string guess;
    // Settings count from 1 and odds from 0, so setting 6 reads odds[5]; a setting outside the
    // list is shown without a guess. Odds of 0.4237 print as 42.4%.
    if (settei >= 1 && settei <= static_cast<int>(odds.size())) {
        char pct[32];
        std::snprintf(pct, sizeof pct, "（推測 %.1f%%）",
                      odds[static_cast<std::size_t>(settei - 1)] * 100.0);
        guess = pct;
    }
    setLabelText(txtOpenSettei, "設定:" + std::to_string(settei) + guess);
    if (objOpenSettei != nullptr) {
        objOpenSettei->setActive(true);
    }
}

}  // namespace lumora::game
