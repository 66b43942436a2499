/*
 * Runs the title's display on its canvas: places the bands, shows the opened menu buttons, writes
 * the point count and fills the alert dialog. awake() takes the node refs and creates the dialog
 * view, and start() then uses them for the first display. dispDialog() is the way in for alerts
 * and either starts an advertisement or fills the dialog from the alert row kept in GlobalData.
 * The replacement texts pass through GlobalData as well, so they must be set before dispDialog()
 * is called.
 */
#include "title/TitleDispController.h"

#include <string>

#include "dbaccess/access/DGameAccess.h"
#include "dbaccess/access/MSystemAccess.h"
#include "engine/App.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "global/GlobalData.h"
#include "services/AdManager.h"
#include "services/AudioManager.h"
#include "services/MovieAdManager.h"
#include "title/TitleLayout.h"
#include "ui/SpriteCache.h"

namespace lumora::game {
namespace {}  // namespace

void TitleDispController::awake() {
    const TitleSceneObjects& objects = *_objects;
    objTitleMngr = objects.objTitleManager.ref();
    pnlHeader = objects.pnlHeader.ref();
    pnlFotter = objects.pnlFotter.ref();
    btnMenuShop = objects.btnMenuShop.ref();
    btnMenuMission = objects.btnMenuMission.ref();
    btnMenuHistory = objects.btnMenuHistory.ref();
    btnMenuSetting = objects.btnMenuSetting.ref();
    txtHighModePoint = objects.txtHighModePoint.ref();
    _dialog = std::make_unique<DialogView>(objects.objDialog);
}

void TitleDispController::start() {
    setHeaderFotterPos();
    dispMenuButton();
    dispHighModePoint();
}

// Places the component's own node, so this component has to sit on the canvas that holds the
// bands.
void TitleDispController::setHeaderFotterPos() {
    fitTitleToScreen(node(), app().screen());
}

void TitleDispController::onScreenResized(const engine::Screen& screen) {
    fitTitleToScreen(node(), screen);
}

// Hides the three buttons first, so that without a system row they all stay hidden. The setting
// button is left out and keeps the state it was built with.
void TitleDispController::dispMenuButton() {
    for (const engine::NodeRef& button : {btnMenuShop, btnMenuMission, btnMenuHistory}) {
        if (engine::Node* node = button.get()) {
            node->setActive(false);
        }
    }
    const auto rows = MSystemAccess().selectData(MSystemAccess::M_SYSTEM_SELECT);
    if (rows.empty()) {
        return;
    }
    const MSystemEntity& system = rows.front();
    const struct {
        const engine::NodeRef& button;
        int flag;
    } menus[] = {{btnMenuShop, system.MenuA_OpenFlg},
                 {btnMenuMission, system.MenuB_OpenFlg},
                 {btnMenuHistory, system.MenuC_OpenFlg}};
    // A flag opens its button only when it is exactly 1: with MenuA_OpenFlg 1 and MenuB_OpenFlg 0,
    // the shop shows and the missions stay hidden.
    for (const auto& menu : menus) {
        if (engine::Node* node = menu.button.get()) {
            node->setActive(menu.flag == 1);
        }
    }
}

void TitleDispController::dispHighModePoint() {
    const auto rows =
        DGameAccess().selectData(DGameAccess::D_GAME_SELECT_BY_KEY, DGameAccess::standing());
    // Without a player record the label shows 0 points; front() may not be called on an empty
    // result.
    const int points = rows.empty() ? 0 : rows.front().SetteiHighPoint;
    if (engine::Node* label = txtHighModePoint.get()) {
        label->setText("高設定ポイント:" + std::to_string(points));
    }
}

void TitleDispController::dispDialog(ALERT_TYPE_ENUM alertTypeEnum) {
    GlobalData& global = _services.global;
    switch (alertTypeEnum) {
        case ALERT_TYPE_ENUM::AD_INTERSTITIAL:
            _services.ads.ShowAd();
            return;
        case ALERT_TYPE_ENUM::GET_MISSION_REWARD:
            _services.audio.PlaySE("se_cash", 0.0f);
            break;
        case ALERT_TYPE_ENUM::AD_MOVIE_TITLE:
        case ALERT_TYPE_ENUM::AD_MOVIE_MAIN:
            // Stored before the ad starts, because ShowRewardedAd() is not told which of the two
            // rewards was asked for.
            global.viewMovieAdType = alertTypeEnum == ALERT_TYPE_ENUM::AD_MOVIE_TITLE
                                         ? GlobalData::MOVIE_AD_TYPE::SETTEI_TO_HIGH
                                         : GlobalData::MOVIE_AD_TYPE::ADD_GAME_COUNT;
            _services.movieAds.ShowRewardedAd();
            return;
        default:
            break;
    }
    if (!_dialog) {
        return;
    }
    dialogDispBefore();
    // `row` refers to the entry in GlobalData and is no copy, so nothing may load another alert
    // until the dialog is filled.
    global.setAlertEntity(alertTypeEnum);
    const MAlertEntity& row = global.mAlertEntity;
    _dialog->setFrameSize(row.FrameSizeWidth, row.FrameSizeHeight);
    _dialog->showButtons(row, _services.sprites);
    // An alert shows either a picture or text: a number above 0 hides the text, and 0 or less
    // shows the text with the three replacements put in.
    if (row.AlertImgNo > 0) {
        _dialog->hideText();
        // A number without a picture shows none, not the last picture alert's.
        _dialog->showPicture(
            _services.sprites.getDialog(row.AlertImgNo).value_or(_services.sprites.sprtClear));
    }
    if (row.AlertImgNo <= 0) {
        _dialog->showText(row.AlertText.value_or(""), global.strReplacementX1,
                          global.strReplacementX2, global.strReplacementX3);
    }
    dialogDisp(row.ShowEffect);
}

void TitleDispController::dialogDispBefore() {
    if (_dialog) {
        _dialog->reset();
    }
}

void TitleDispController::setDialogButtonImage(int btnLayout,
                                               MAlertAccess::BUTTON_TYPE_ENUM btnType,
                                               MAlertAccess::COLOR_ENUM btnColor, int btnNo) {
    if (_dialog) {
        _dialog->setDialogButtonImage(btnLayout, btnType, btnColor, btnNo, _services.sprites);
    }
}

// Ends dispDialog(), and has to come after showText(), which still reads the replacement texts.
// They are cleared even when there is no dialog view.
void TitleDispController::dialogDisp(int effect) {
    if (_dialog) {
        _dialog->dialogDisp(effect, scene().tweens());
    }
    // The title's replacement texts are good for one dialog only.
    _services.global.setReplacementText("", "", "");
}

void TitleDispController::hiddenDialog() {
    if (_dialog) {
        _dialog->hiddenDialog();
    }
}

}  // namespace lumora::game
