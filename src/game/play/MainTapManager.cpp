/*
 * Turns taps on the play scene's controls into calls on the scene manager, the display controller
 * and the data and result panels. awake looks up those collaborators once and then hands the
 * handlers to the buttons, so a tap runs from the button's closure to a tap method and on to the
 * controller that does the work. The dialog buttons are shared by several alerts, so their
 * handlers first read the current alert type from the global data and answer by it. A collaborator
 * that was not found stays null, and the taps that need it do nothing.
 */
#include "play/MainTapManager.h"

#include <functional>
#include <string_view>

#include "engine/Button.h"
#include "engine/Scene.h"
#include "global/GlobalData.h"
#include "play/DataPanelController.h"
#include "play/LocalDataComponent.h"
#include "play/MainDispController.h"
#include "play/MainSceneManager.h"
#include "play/ResultController.h"
#include "services/CommonUtil.h"

namespace lumora::game {
namespace {

using ALERT_TYPE_ENUM = MAlertAccess::ALERT_TYPE_ENUM;

// The alert entity in the global data is the only record here of which question is being answered;
// the stored number is cast without a check, so an unlisted value ends in the default branch of
// the dialog handlers.
ALERT_TYPE_ENUM alertOnScreen(const GlobalData& global) {
    return static_cast<ALERT_TYPE_ENUM>(global.mAlertEntity.AlertType);
}

}  // namespace

void MainTapManager::awake() {
    const MainSceneObjects& objects = *_objects;
    objMainMngr = &objects.objMainManager;
    canvas = &objects.canvas;
    btnStart = &objects.btnStart;
    _mainSceneMngr = objMainMngr->getComponent<MainSceneManager>();
    // The pointer refers to data inside the component, which keeps ownership. Without the
    // component it stays null, and the auto-play and exit taps are then ignored.
    if (auto* data = objMainMngr->getComponent<LocalDataComponent>()) {
        _localData = &data->localData;
    }
    _mainDispCtrl = canvas->getComponent<MainDispController>();
    wireControls();
}

void MainTapManager::wireControls() {
    const MainSceneObjects& objects = *_objects;
    // Both nodes drive the same pair of handlers, but scaleStartButton only ever resizes btnStart,
    // so a press on btnScreenStart moves the visible button as well.
    for (engine::Node* node : {&objects.btnStart, &objects.btnScreenStart}) {
        engine::Button& button = node->makeButton();
        button.onPress = [this] { tapStart(); };
        button.onRelease = [this] { tapOffStart(); };
    }
    // Not a button to the player: the result's count-up is skipped silently.
    objects.btnSkipChangeGold.makeButton().onClick = [this] { tapSkipChangeGold(); };
    // Every other control answers a tap with the general button sound.
    const auto onClick = [this](engine::Node& node, std::function<void()> handler) {
        // The handler is moved into the button's closure because the local one is gone when
        // wireControls returns. The sound is asked for before the handler runs, as a handler may
        // close the dialog or leave the scene.
        node.makeButton().onClick = [this, handler = std::move(handler)] {
            if (_mainSceneMngr != nullptr) {
                _mainSceneMngr->playMainSE();
            }
            handler();
        };
    };
    onClick(objects.btnAutoPlay, [this] { tapAutoPlay(); });
    onClick(objects.btnExit, [this] { tapExit(); });
    onClick(objects.btnKaiseki, [this] { tapKaiseki(); });
    onClick(objects.btnData, [this] { tapData(); });
    onClick(objects.btnShare, [this] { tapShare(); });
    onClick(objects.btnReturnTitle, [this] { tapReturn(); });
    onClick(objects.btnDialogA1, [this] { tapDialogA1(); });
    onClick(objects.btnDialogB1, [this] { tapDialogB1(); });
    onClick(objects.btnDialogB2, [this] { tapDialogB2(); });
    onClick(objects.btnDialogClose, [this] {
        if (_mainDispCtrl != nullptr) {
            _mainDispCtrl->hiddenDialog();
        }
    });
}

void MainTapManager::scaleStartButton(float scale) {
    if (btnStart != nullptr) {
        btnStart->scale = {scale, scale};
    }
}

// The scale goes to 0.85 while held and to 0.9 on release, so the resting size set here is 0.9 and
// not 1.
void MainTapManager::tapStart() {
    if (_mainSceneMngr == nullptr) {
        return;
    }
    scaleStartButton(kPressedScale);
    _mainSceneMngr->pressStart();
}

void MainTapManager::tapOffStart() {
    if (_mainSceneMngr == nullptr) {
        return;
    }
    scaleStartButton(kReleasedScale);
    _mainSceneMngr->releaseStart();
}

void MainTapManager::tapAutoPlay() {
    // While medalLendNow is set, neither auto play nor the exit question can be started from here.
    if (_localData != nullptr && !_localData->medalLendNow && _mainSceneMngr != nullptr) {
        _mainSceneMngr->changeAutoPlayEnable();
    }
}

void MainTapManager::tapExit() {
    if (_localData != nullptr && !_localData->medalLendNow && _mainDispCtrl != nullptr) {
        // Settling forfeits a bonus not yet paid: the question says so, and
        // going back leaves it to be lined up.
        const bool isBonusHeld = _localData->compBonus != GlobalData::BONUS::NONE;
        _mainDispCtrl->dispDialog(isBonusHeld ? ALERT_TYPE_ENUM::SEISAN_KAKUNIN_BONUS
                                              : ALERT_TYPE_ENUM::SEISAN_KAKUNIN);
    }
}

void MainTapManager::tapKaiseki() {
    _services.common.instantiateKaiseki("Canvas");
}

void MainTapManager::tapData() {
    if (auto* panel = _objects->pnlData.getComponent<DataPanelController>()) {
        panel->showThis();
    }
}

void MainTapManager::tapShare() {
    _services.common.OnShare();
}

void MainTapManager::tapReturn() {
    if (_mainSceneMngr != nullptr) {
        _mainSceneMngr->sceneChangeToTitle();
    }
}

void MainTapManager::tapSkipChangeGold() {
    if (auto* result = _objects->pnlResult.getComponent<ResultController>()) {
        result->skipChangeGold();
    }
}

// Acknowledges alerts that ask nothing: the listed types just close. A new alert that uses this
// button has to be added to the list, or its tap plays the sound and leaves the dialog open.
void MainTapManager::tapDialogA1() {
    if (_mainDispCtrl == nullptr) {
        return;
    }
    switch (alertOnScreen(_services.global)) {
        case ALERT_TYPE_ENUM::NOT_CURRENT_MEDAL:
        case ALERT_TYPE_ENUM::NOT_REMAINING_GAME:
        case ALERT_TYPE_ENUM::ADD_AUTO_GAME_COUNT:
        case ALERT_TYPE_ENUM::SAVE_FAILED:
        case ALERT_TYPE_ENUM::SEISAN_FAILED:
        case ALERT_TYPE_ENUM::SAVE_FAILED_READ_ONLY:
        case ALERT_TYPE_ENUM::SEISAN_FAILED_READ_ONLY:
        case ALERT_TYPE_ENUM::VIEW_MOVIE_COMP_MAIN:
        case ALERT_TYPE_ENUM::VIEW_MOVIE_FAILED_MAIN:
            _mainDispCtrl->hiddenDialog();
            break;
        default:
            break;
    }
}

// Declines the question: the dialog closes and no event is started, so the play goes on as it was.
void MainTapManager::tapDialogB1() {
    if (_mainDispCtrl == nullptr) {
        return;
    }
    switch (alertOnScreen(_services.global)) {
        case ALERT_TYPE_ENUM::NOT_REMAINING_GAME_ADD_GAME:
        case ALERT_TYPE_ENUM::SEISAN_KAKUNIN:
        case ALERT_TYPE_ENUM::SEISAN_KAKUNIN_BONUS:
            _mainDispCtrl->hiddenDialog();
            break;
        default:
            break;
    }
}

// Accepts the question, so it needs the scene manager as well as the dialog; with either one
// absent the dialog is left as it is.
void MainTapManager::tapDialogB2() {
    if (_mainDispCtrl == nullptr || _mainSceneMngr == nullptr) {
        return;
    }
    switch (alertOnScreen(_services.global)) {
        case ALERT_TYPE_ENUM::NOT_REMAINING_GAME_ADD_GAME:
            // Closed before the event starts, since hiding afterwards would also take away a
            // dialog the event had opened. The alert type was read on entering the switch, so a
            // change to it during these calls cannot alter the branch.
            _mainDispCtrl->hiddenDialog();
            _mainSceneMngr->startAlertEvent(ALERT_TYPE_ENUM::AD_MOVIE_MAIN);
            break;
        case ALERT_TYPE_ENUM::SEISAN_KAKUNIN:
        case ALERT_TYPE_ENUM::SEISAN_KAKUNIN_BONUS:
            _mainDispCtrl->hiddenDialog();
            _mainSceneMngr->startAlertEvent(ALERT_TYPE_ENUM::TO_RESULT);
            break;
        default:
            break;
    }
}

}  // namespace lumora::game
