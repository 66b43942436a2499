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

Alert alertOnScreen(const GlobalData& global) {
    return static_cast<Alert>(global.mAlertEntity.AlertType);
}

}  // namespace

void TitleTapManager::awake() {
    engine::Scene& owner = scene();
    if (engine::Node* node = owner.find("ObjTitleManager")) {
        objTitleManager = node->ref();
        _titleSceneMngr = node->getComponent<TitleSceneManager>();
    }
    if (engine::Node* node = owner.find("Canvas")) {
        canvas = node->ref();
        _titleDispCtrl = node->getComponent<TitleDispController>();
    }
    if (engine::Node* node = owner.find("objMenuShop")) {
        objMenuShop = node->ref();
        _shopMenuMngr = node->getComponent<ShopMenuManager>();
    }
    if (engine::Node* node = owner.find("objMenuSetting")) {
        objMenuSetting = node->ref();
        _settingMenuMngr = node->getComponent<SettingMenuManager>();
    }
    wire("btnGameStart", &TitleTapManager::tapGameStart);
    wire("btnMenuShop", &TitleTapManager::tapMenuShop);
    wire("btnMenuMission", &TitleTapManager::tapMenuMission);
    wire("btnMenuHistory", &TitleTapManager::tapMenuHistory);
    wire("btnMenuSetting", &TitleTapManager::tapMenuSetting);
    wire("btnReview", &TitleTapManager::tapReview);
    wire("btnKaiseki", &TitleTapManager::tapKaiseki);
    wire("btnHighModePoint", &TitleTapManager::tapHighModePoint);
    wire("btnDialogA1", &TitleTapManager::tapTitleDialogA1);
    wire("btnDialogB1", &TitleTapManager::tapTitleDialogB1);
    wire("btnDialogB2", &TitleTapManager::tapTitleDialogB2);
    wire("btnDialogClose", &TitleTapManager::tapTitleDialogA1);
    for (int number : {1, 2, 4, 5, 6, 7, 8, 9}) {
        if (engine::Node* node = owner.find("btnTitleDebug" + std::to_string(number))) {
            node->makeButton().onClick = [this, number] {
                if (_titleSceneMngr) {
                    _titleSceneMngr->debug(number);
                }
            };
        }
    }
}

void TitleTapManager::wire(const char* buttonName, void (TitleTapManager::*handler)()) {
    engine::Node* node = scene().find(buttonName);
    if (!node) {
        return;
    }
    node->makeButton().onClick = [this, handler] {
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
    switch (alertOnScreen(_services.global)) {
        case Alert::CONTINUE:
            if (_titleSceneMngr) {
                _titleSceneMngr->continueGame();
            }
            break;
        case Alert::DATA_RESTORED:
            hideDialog();
            if (_titleSceneMngr) {
                _titleSceneMngr->offerContinueOrReturnEvent();
            }
            break;
        case Alert::VIEW_MOVIE_COMP_TITLE:
            hideDialog();
            if (_titleSceneMngr) {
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
    switch (alertOnScreen(_services.global)) {
        case Alert::PLEASE_REVIEW:
        case Alert::SHOP_KAKUNIN:
        case Alert::QUIT_GAME:
            hideDialog();
            break;
        case Alert::SETTING_KAKUNIN:
            hideDialog();
            if (_settingMenuMngr) {
                _settingMenuMngr->closeThis(true);
            }
            break;
        case Alert::AD_MOVIE_ANNOUNCE:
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
