/*
 * Writes the counter panel's figures and runs its two count-ups. The figures go through
 * setLabelText, which skips a null node, so a panel without some label still works. A count-up
 * shows a figure, waits on its own StepChain and calls itself with the next one. Once the target
 * has been on show for one delay, control goes back to MainSceneManager through
 * currentMedalDispAfter or payOutAfter.
 */
#include "play/DataDispController.h"

#include <algorithm>
#include <string>

#include "engine/Scene.h"
#include "play/LocalDataComponent.h"
#include "play/MainSceneManager.h"
#include "services/AudioManager.h"
#include "util/Saturating.h"

namespace lumora::game {
namespace {

constexpr engine::Color kFewGamesColour{1.0f, 0.5f, 0.0f, 1.0f};
constexpr engine::Color kGamesColour{0.745f, 0.745f, 0.745f, 1.0f};
constexpr int kFewGames = 100;

void setNumber(engine::Node* label, int num) {
    setLabelText(label, std::to_string(num));
}

}  // namespace

void setLabelText(engine::Node* label, const std::string& text) {
    if (label != nullptr) {
        label->setText(text);
    }
}

void DataDispController::awake() {
    const MainSceneObjects& objects = *_objects;
    txtBB = &objects.txtBB;
    txtRB = &objects.txtRB;
    txtGameCount = &objects.txtGameCount;
    txtTotalGameCount = &objects.txtTotalGameCount;
    txtRange = &objects.txtRange;
    txtRemainingGameCount = &objects.txtRemainingGameCount;
    txtCurrentMedal = &objects.txtCurrentMedal;
    txtMedalDiff = &objects.txtMedalDiff;
    txtPayOutNum = &objects.txtPayOutNum;
    txtAutoPlay = &objects.txtAutoPlay;
    objBudoCount = &objects.objBudoCount;
    txtBudoCount = &objects.txtBudoCount;
    objMainManager = &objects.objMainManager;
    // With no manager found here the count-ups still run, but end without calling anyone back.
    _mainSceneMngr = objMainManager->getComponent<MainSceneManager>();
    if (auto* data = objMainManager->getComponent<LocalDataComponent>()) {
        _localData = &data->localData;
    }
}

void DataDispController::dispBBNum(int num) {
    setNumber(txtBB, num);
}

void DataDispController::dispRBNum(int num) {
    setNumber(txtRB, num);
}

void DataDispController::dispGameCountNum(int num) {
    setNumber(txtGameCount, num);
}

void DataDispController::dispTotalGameCountNum(int num) {
    setNumber(txtTotalGameCount, num);
}

void DataDispController::dispKakuritsu(int num) {
    setLabelText(txtRange, "1 / " + std::to_string(num));
}

void DataDispController::dispRemainingGameCount(int num) {
    setNumber(txtRemainingGameCount, num);
    if (txtRemainingGameCount != nullptr && txtRemainingGameCount->label) {
        // 99 remaining games show in orange, 100 in grey.
        txtRemainingGameCount->label->color = num < kFewGames ? kFewGamesColour : kGamesColour;
    }
}

void DataDispController::dispCurrentMedal(int num) {
    setNumber(txtCurrentMedal, num);
}

void DataDispController::dispMedalDiff(int outNum, int inNum) {
    // The negation is done in 64 bits because the lowest int has no positive int counterpart.
    setNumber(txtMedalDiff, saturatedAdd(outNum, -std::int64_t{inNum}));
}

void DataDispController::dispPayOutNum(int num) {
    setNumber(txtPayOutNum, num);
    if (onPayOutShown) {
        onPayOutShown(num);
    }
}

void DataDispController::dispAutoPlayCountNum(int num) {
    setNumber(txtAutoPlay, num);
}

void DataDispController::dispBudoCountObject(bool isDisp) {
    if (objBudoCount != nullptr) {
        objBudoCount->setActive(isDisp);
    }
}

void DataDispController::dispBudoCount(int num) {
    setNumber(txtBudoCount, num);
}

void DataDispController::dispDataAll(int bbNum, int rbNum, int gameCountNum,
                                     int totalGameCountNum) {
    dispBBNum(bbNum);
    dispRBNum(rbNum);
    dispGameCountNum(gameCountNum);
    dispTotalGameCountNum(totalGameCountNum);
    // No odds are passed in, so the label is reset to "1 / 0".
    dispKakuritsu(0);
}

// Shows dispNum at once and the next figure 15 ms later: from 0 to 12 the label reads 0, 5, 10,
// 12, and the callback follows one delay after the 12. A start at or past toNum is shown as it is
// and ends the same way.
void DataDispController::incrementCurrentMedalNum(int dispNum, int toNum) {
    dispCurrentMedal(dispNum);
    _medalChain.after(kMedalLendDelay, [this, dispNum, toNum] {
        if (dispNum >= toNum) {
            if (_mainSceneMngr != nullptr) {
                _mainSceneMngr->currentMedalDispAfter();
            }
            return;
        }
        incrementCurrentMedalNum(std::min(dispNum + kMedalLendStep, toNum), toNum);
    });
}

// incrementCount is the number of steps already taken, so a new count-up starts it at 0. Only a
// bonus payout makes a sound; other payouts run silently with the shorter delay of 8 ms.
void DataDispController::incrementPayOutNum(int dispNum, int toNum, int incrementVal,
                                            int incrementCount, bool isBonusPayOut) {
    dispPayOutNum(dispNum);
    const int count = incrementCount;
    double delay = kPayOutDelay;
    if (isBonusPayOut) {
        // The sound plays at counts 0, 109, 219 and so on, as count + 1 has to be a multiple of
        // 110.
        if (count == 0 || (count + 1) % kPayOutSoundEvery == 0) {
            _services.audio.PlayIncrementSE(0.0f, "se_payout");
        }
        delay = kBonusPayOutDelay;
    }
    _payOutChain.after(delay, [this, dispNum, toNum, incrementVal, count, isBonusPayOut] {
        if (dispNum >= toNum) {
            if (_mainSceneMngr != nullptr) {
                _mainSceneMngr->payOutAfter(isBonusPayOut);
            }
            return;
        }
        // The clamp makes the last figure exact: steps of 4 towards 10 show 4, 8, 10. incrementVal
        // must be positive, because with 0 the figure never reaches toNum and payOutAfter is never
        // called.
        incrementPayOutNum(std::min(dispNum + incrementVal, toNum), toNum, incrementVal, count + 1,
                           isBonusPayOut);
    });
}

}  // namespace lumora::game
