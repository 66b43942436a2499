/*
 * Connects the title's buttons to handlers and turns each tap into a call on the scene manager, a
 * menu or a common service. awake() does the wiring once, and later taps arrive through the stored
 * callbacks. The dialog's buttons are shared by the alerts, so their handlers choose what to do
 * from the type held in global.mAlertEntity, which TitleSceneManager::startAlertEvent() loads. A
 * new alert that needs an answer must therefore get a case under each button its layout shows.
 */
#include "title/TitleTapManager.h"

#include <string>

#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "global/GlobalData.h"
#include "main/MachineRules.h"
#include "services/AudioManager.h"
#include "services/CommonUtil.h"
#include "title/SettingMenuManager.h"
#include "title/ShopMenuManager.h"
#include "title/TitleDispController.h"
#include "title/TitleSceneManager.h"

namespace lumora::game {
namespace {

using Alert = MAlertAccess::ALERT_TYPE_ENUM;

// The entity holds the type as a plain number; the cast lets the handlers switch over named
// alerts.
Alert alertOnScreen(const GlobalData& global) {
    return static_cast<Alert>(global.mAlertEntity.AlertType);
}

}  // namespace

void TitleTapManager::awake() {
    const TitleSceneObjects& objects = *_objects;
    objTitleManager = objects.objTitleManager.ref();
    _titleSceneMngr = objects.objTitleManager.getComponent<TitleSceneManager>();
    canvas = objects.canvas.ref();
    _titleDispCtrl = objects.canvas.getComponent<TitleDispController>();
    objMenuShop = objects.objMenuShop.ref();
    _shopMenuMngr = objects.objMenuShop.getComponent<ShopMenuManager>();
    objMenuSetting = objects.objMenuSetting.ref();
    _settingMenuMngr = objects.objMenuSetting.getComponent<SettingMenuManager>();
    wire(objects.btnGameStart, &TitleTapManager::tapGameStart);
    wire(objects.btnMenuShop, &TitleTapManager::tapMenuShop);
    wire(objects.btnMenuMission, &TitleTapManager::tapMenuMission);
    wire(objects.btnMenuHistory, &TitleTapManager::tapMenuHistory);
    wire(objects.btnMenuSetting, &TitleTapManager::tapMenuSetting);
    wire(objects.btnReview, &TitleTapManager::tapReview);
    wire(objects.btnKaiseki, &TitleTapManager::tapKaiseki);
    wire(objects.btnHighModePoint, &TitleTapManager::tapHighModePoint);
    wire(objects.btnDialogA1, &TitleTapManager::tapTitleDialogA1);
    wire(objects.btnDialogB1, &TitleTapManager::tapTitleDialogB1);
    wire(objects.btnDialogB2, &TitleTapManager::tapTitleDialogB2);
    // The close button shares the handler of A1: each is the single button of its dialog layout,
    // so an alert answers the same with either.
    wire(objects.btnDialogClose, &TitleTapManager::tapTitleDialogA1);
    for (std::size_t i = 0; i < objects.btnTitleDebug.size(); ++i) {
        // Debug buttons are optional objects, and a missing one leaves a null entry to skip.
        if (engine::Node* node = objects.btnTitleDebug[i]) {
            // The number is copied into the callback, since the loop variable is gone by the time
            // of a tap.
            node->makeButton().onClick = [this, number = TitleSceneObjects::kDebugNumbers[i]] {
                if (_titleSceneMngr) {
                    _titleSceneMngr->debug(number);
                }
            };
        }
    }
}

// Makes the node a button whose tap plays the common sound and then calls the handler. The
// callback keeps this, so the manager must outlive the button's use.
void TitleTapManager::wire(engine::Node& node, void (TitleTapManager::*handler)()) {
    node.makeButton().onClick = [this, handler] {
        // The game start plays a sound of its own in tapGameStart(), and the common one would
        // sound on top of it.
        if (handler != &TitleTapManager::tapGameStart) {
            _services.audio.PlaySE("se_main");
        }
        (this->*handler)();
    };
}

void TitleTapManager::hideDialog() {
    if (_titleDispCtrl) {
        _titleDispCtrl->hiddenDialog();
    }
}

void TitleTapManager::tapGameStart() {
    // Cleared first, so that a new play is not taken for a continued one. The scene change below
    // may still stop at the video offer.
    _services.global.isContinue = false;
    if (_titleSceneMngr) {
        _titleSceneMngr->playGameStartSE();
        _titleSceneMngr->sceneChangeToGame(true);
    }
}

void TitleTapManager::tapMenuShop() {
    if (_titleSceneMngr) {
        _titleSceneMngr->showTitleMenu(MenuController::TITLE_MENU::SHOP);
    }
}

void TitleTapManager::tapMenuMission() {
    if (_titleSceneMngr) {
        _titleSceneMngr->showTitleMenu(MenuController::TITLE_MENU::MISSION);
    }
}

void TitleTapManager::tapMenuHistory() {
    if (_titleSceneMngr) {
        _titleSceneMngr->showTitleMenu(MenuController::TITLE_MENU::HISTORY);
    }
}

void TitleTapManager::tapMenuSetting() {
    if (_titleSceneMngr) {
        _titleSceneMngr->showTitleMenu(MenuController::TITLE_MENU::SETTING);
    }
}

void TitleTapManager::tapReview() {
    _services.common.toStorePage(CommonUtil::PELLWICK_APP::LUMORA);
}

void TitleTapManager::tapKaiseki() {
    _services.common.instantiateKaiseki("Canvas");
}

void TitleTapManager::tapHighModePoint() {
    // Set before the alert is started, because its dialog may be filled during that very call.
    _services.global.setReplacementText(std::to_string(rules::kVideoSetteiHighCost), "", "");
    if (_titleSceneMngr) {
        _titleSceneMngr->startAlertEvent(Alert::ANNOUNCE_HIGH_MODE_POINT);
    }
}

void TitleTapManager::askToQuit() {
    if (_titleSceneMngr) {
        _titleSceneMngr->startAlertEvent(Alert::QUIT_GAME);
    }
}

void TitleTapManager::tapTitleDialogA1() {
    // The single answer of a dialog. Alerts with a follow-up act on it, the plain notices just
    // close, and types not listed ignore the tap.
    switch (alertOnScreen(_services.global)) {
        case Alert::CONTINUE:
            if (_titleSceneMngr) {
                _titleSceneMngr->continueGame();
            }
            break;
        case Alert::DATA_RESTORED:
            // Hidden before the next offer, which may open at once in the same dialog; hiding
            // afterwards would close that one instead.
            hideDialog();
            if (_titleSceneMngr) {
                _titleSceneMngr->offerContinueOrReturnEvent();
            }
            break;
        case Alert::VIEW_MOVIE_COMP_TITLE:
            hideDialog();
            if (_titleSceneMngr) {
                // The video has been watched, so the play starts with false and no second offer is
                // made.
                _titleSceneMngr->sceneChangeToGame(false);
            }
            break;
        case Alert::SHOP_NOT_ENOUGH_MONEY:
        case Alert::CANT_PURCHASE:
        case Alert::VIEW_MOVIE_FAILED_TITLE:
        case Alert::OPEN_MISSION:
        case Alert::OPEN_HISTORY:
        case Alert::COMP_AD_HIDDEN:
        case Alert::GET_MISSION_REWARD:
        case Alert::ANNOUNCE_HIGH_MODE_POINT:
            hideDialog();
            break;
        default:
            break;
    }
}

void TitleTapManager::tapTitleDialogB1() {
    // The declining answer: it mostly just closes the dialog.
    switch (alertOnScreen(_services.global)) {
        case Alert::PLEASE_REVIEW:
        case Alert::SHOP_KAKUNIN:
        case Alert::QUIT_GAME:
            hideDialog();
            break;
        case Alert::SETTING_KAKUNIN:
            // Leaves the settings menu without applying the changes, unlike the same alert under
            // B2.
            hideDialog();
            if (_settingMenuMngr) {
                _settingMenuMngr->closeThis(true);
            }
            break;
        case Alert::AD_MOVIE_ANNOUNCE:
            // Declining the video still starts the new play, just without the offer.
            _services.global.isContinue = false;
            if (_titleSceneMngr) {
                _titleSceneMngr->sceneChangeToGame(false);
            }
            break;
        default:
            break;
    }
}

void TitleTapManager::tapTitleDialogB2() {
    // The accepting answer, which carries out what the alert asked about.
    switch (alertOnScreen(_services.global)) {
        case Alert::PLEASE_REVIEW:
            hideDialog();
            tapReview();
            break;
        case Alert::SHOP_KAKUNIN:
            hideDialog();
            if (_shopMenuMngr) {
                _shopMenuMngr->tapBuy();
            }
            break;
        case Alert::SETTING_KAKUNIN:
            if (_settingMenuMngr) {
                // The settings must be updated first: setSoundSettingData() reads them back from
                // the database and would otherwise apply the old sound switch.
                _settingMenuMngr->updateChangedSetting();
            }
            if (_titleSceneMngr) {
                _titleSceneMngr->setSoundSettingData();
            }
            hideDialog();
            if (_settingMenuMngr) {
                _settingMenuMngr->closeThis(true);
            }
            break;
        case Alert::AD_MOVIE_ANNOUNCE:
            // Closed before the next alert starts, since that one uses the same dialog and may
            // show it at once.
            hideDialog();
            if (_titleSceneMngr) {
                _titleSceneMngr->startAlertEvent(Alert::AD_MOVIE_TITLE);
            }
            break;
        case Alert::QUIT_GAME:
            hideDialog();
            app().quit(0);
            break;
        default:
            break;
    }
}

}  // namespace lumora::game
