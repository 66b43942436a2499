/*
 * Changes how the cabinet looks and opens its dialogs. awake collects the nodes, the default
 * sprites and the dialog wrapper; start then shifts the header and footer and picks the lamp
 * pictures, which has to follow awake because it replaces lamp sprites loaded there. The lamp,
 * button, plate, reel and cabinet methods change their nodes directly and skip missing ones.
 * dispDialog sends an alert type either to an ad service or to its row in the alert table, which
 * it lays out on the dialog.
 */
#include "play/MainDispController.h"

#include "base/Log.h"
#include "engine/App.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "global/GlobalData.h"
#include "play/LocalDataComponent.h"
#include "play/MainSceneManager.h"
#include "play/layout/MainLayout.h"
#include "play/layout/MainLook.h"
#include "play/layout/ScreenFit.h"
#include "services/AdManager.h"
#include "services/AudioManager.h"
#include "services/CommonUtil.h"
#include "services/MovieAdManager.h"
#include "ui/CabinetLookPictures.h"
#include "ui/SpriteCache.h"
#include "util/CabinetLooks.h"

namespace lumora::game {
namespace {

constexpr engine::Color kBlackReel{0.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kWhiteReel{1.0f, 1.0f, 1.0f, 1.0f};
constexpr int kBlackReelColor = 2;

}  // namespace

void MainDispController::awake() {
    const MainSceneObjects& objects = *_objects;
    objMainMngr = &objects.objMainManager;
    _mainSceneMngr = objMainMngr->getComponent<MainSceneManager>();
    if (auto* data = objMainMngr->getComponent<LocalDataComponent>()) {
        _localData = &data->localData;
    }
    pnlHeader = &objects.pnlHeader;
    pnlFotter = &objects.pnlFotter;
    imgPekaLamp = &objects.imgPekaLamp;
    imgStartButtonBase = &objects.imgStartButtonBase;
    // Kept as a reference rather than a plain pointer, because checkToDestroyScreenPlayButton can
    // destroy this button; the node is fetched with get() at the time of use.
    btnScreenStart = objects.btnScreenStart.ref();
    btnAutoPlay = &objects.btnAutoPlay;
    imgHighModePlate = &objects.imgHighModePlate;
    imgReelL = &objects.imgReelL;
    imgReelC = &objects.imgReelC;
    imgReelR = &objects.imgReelR;
    imgSpinReelL = &objects.imgSpinReelL;
    imgSpinReelC = &objects.imgSpinReelC;
    imgSpinReelR = &objects.imgSpinReelR;
    imgCabinetBody = &objects.imgCabinetBody;
    imgReelBacking = &objects.imgReelBacking;
    imgReelFrame = &objects.imgReelFrame;
    objDialog = &objects.objDialog;
    // The dialog methods test this optional, so a call made before awake shows nothing.
    _dialog.emplace(*objDialog);

    engine::Resources& resources = app().resources();
    sprtStartButtonBaseEnable = resources.sprite("Images/Cabinet/StartButtonBaseOn");
    sprtStartButtonBaseDisable = resources.sprite("Images/Cabinet/StartButtonBaseOff");
    sprtPekaOff = resources.sprite("Images/Peka/LampOff_0");
    sprtPekaOn = resources.sprite("Images/Peka/LampOn_0");
    sprtAutoOff = resources.sprite("Images/Cabinet/AutoOff");
    sprtAutoOn = resources.sprite("Images/Cabinet/AutoOn");
    // A function set before awake is kept, so a caller can put its own in place of the platform's
    // vibration.
    if (!vibrate) {
        vibrate = [this](int milliseconds) { app().platform().vibrate(milliseconds); };
    }
}

void MainDispController::start() {
    setHeaderFotterPos();
    setPekaSprite();
}

// The aspect ratio is taken from the pixel size, as in setHeaderFotterPos, not from the layout
// size passed beside it.
void MainDispController::onScreenResized(const engine::Screen& screen) {
    layout::fitToScreen(
        node(), screen.layoutSize(),
        CommonUtil::getScreenAspectRatio(screen.pixelWidth(), screen.pixelHeight()));
}

// The shift is added to the present positions, so this may run only once for a scene: a second
// call would move both panels again.
void MainDispController::setHeaderFotterPos() {
    const engine::Screen& screen = app().screen();
    const layout::HeaderFotterShift shift = layout::headerFotterShift(
        CommonUtil::getScreenAspectRatio(screen.pixelWidth(), screen.pixelHeight()));
    if (!shift.apply) {
        return;
    }
    if (pnlHeader != nullptr) {
        pnlHeader->position.y += shift.header;
    }
    if (pnlFotter != nullptr) {
        pnlFotter->position.y += shift.footer;
    }
}

void MainDispController::setPekaSprite() {
    if (_localData == nullptr) {
        return;
    }
    const SpriteCache& sprites = _services.sprites;
    const int design = _localData->dSettingEntity.LampDesign;
    // Designs 1 and 2 index the sprite cache directly. Any other value keeps the pair already
    // held, which at start is the default from awake. No node is touched here, so a new pair shows
    // from the next lightOnPeka.
    if (design == 1 || design == 2) {
        sprtPekaOff = sprites.sprtPekaOffDesign[static_cast<std::size_t>(design)];
        sprtPekaOn = sprites.sprtPekaOnDesign[static_cast<std::size_t>(design)];
    }
}

// Lighting the lamp vibrates, if the setting is not 0, and plays the sound on each call, even when
// the lamp is already lit, so it should be called once per lighting. Turning it off only changes
// the picture.
void MainDispController::lightOnPeka(bool isOn) {
    if (isOn) {
        if (_localData != nullptr && _localData->dSettingEntity.Viberation != 0 && vibrate) {
            vibrate(kVibrationMilliseconds);
        }
        if (imgPekaLamp != nullptr) {
            imgPekaLamp->setSprite(sprtPekaOn);
        }
        _services.audio.PlaySE("se_peka");
    } else if (imgPekaLamp != nullptr) {
        imgPekaLamp->setSprite(sprtPekaOff);
    }
}

void MainDispController::startButtonBaseLightOn(bool isOn) {
    if (imgStartButtonBase != nullptr) {
        imgStartButtonBase->setSprite(isOn ? sprtStartButtonBaseEnable
                                           : sprtStartButtonBaseDisable);
    }
}

void MainDispController::setAutoPlayImage(bool isOn) {
    if (btnAutoPlay != nullptr) {
        btnAutoPlay->setSprite(isOn ? sprtAutoOn : sprtAutoOff);
    }
}

void MainDispController::dispHighModePlate(bool isDIsp) {
    if (imgHighModePlate != nullptr) {
        imgHighModePlate->setActive(isDIsp);
    }
}

void MainDispController::setReelColor(int colorNo) {
    // Only number 2 gives black; every other number, unknown ones included, gives white.
    const engine::Color tint = colorNo == kBlackReelColor ? kBlackReel : kWhiteReel;
    // The still and the spinning reels are tinted together so that both sets match.
    for (engine::Node* background :
         {imgReelL, imgReelC, imgReelR, imgSpinReelL, imgSpinReelC, imgSpinReelR}) {
        if (background != nullptr) {
            background->color = tint;
        }
    }
}

void MainDispController::setBackGroundDesign(int design) {
    // The pictures follow what CabinetLooks::shown answers for the wanted design and the owned
    // looks, not the bare design number.
    const CabinetLookPictures look =
        CabinetLookPictures::of(CabinetLooks::shown(design, CabinetLooks::owned()));
    engine::Resources& resources = app().resources();
    if (imgCabinetBody != nullptr) {
        imgCabinetBody->setSprite(resources.sprite(look.panel).withBorder(layout::kPanelBorder));
    }
    if (imgReelBacking != nullptr) {
        imgReelBacking->setSprite(resources.sprite(look.reelBacking));
    }
    if (imgReelFrame != nullptr) {
        imgReelFrame->setSprite(resources.sprite(look.reelFrame));
    }
}

void MainDispController::checkToDestroyScreenPlayButton() {
    engine::Node* button = btnScreenStart.get();
    if (button == nullptr || _localData == nullptr) {
        return;
    }
    // A setting of 0 or less removes the button for good. The cleared reference makes later calls
    // stop at the null check above, so raising the setting afterwards does not bring the button
    // back through this method.
    if (_localData->dSettingEntity.TapScreenPlay <= 0) {
        button->destroy();
        btnScreenStart = {};
    } else {
        button->setActive(true);
    }
}

void MainDispController::dispDialog(ALERT_TYPE_ENUM alertTypeEnum) {
    GlobalData& global = _services.global;
    if (alertTypeEnum == ALERT_TYPE_ENUM::AD_MOVIE_TITLE ||
        alertTypeEnum == ALERT_TYPE_ENUM::AD_MOVIE_MAIN) {
        // The reward kind is written to the shared state before the ad opens, so it is already in
        // place when the ad ends.
        global.viewMovieAdType = GlobalData::MOVIE_AD_TYPE::ADD_GAME_COUNT;
        _services.movieAds.ShowRewardedAd();
        return;
    }
    if (alertTypeEnum == ALERT_TYPE_ENUM::AD_INTERSTITIAL) {
        _services.ads.ShowAd();
        return;
    }
    // The reset comes before the lookup, so an alert without a row leaves the dialog reset and
    // unopened instead of filled with the previous alert.
    dispDialogBefore();
    // The enum's number is the key of the alert table, so its values have to match the table's
    // rows.
    const auto rows = _mAlertAccs.selectData(MAlertAccess::M_ALERT_SELECT_BY_KEY,
                                             static_cast<int>(alertTypeEnum));
    if (rows.empty()) {
        log::debug("アラートのデータが存在しませんでした");
        return;
    }
    const MAlertEntity& row = rows.front();
    // The row is stored before the dialog is tested, so the shared state names the current alert
    // even when there is no dialog to show it.
    global.mAlertEntity = row;
    if (!_dialog) {
        return;
    }
    _dialog->setFrameSize(row.FrameSizeWidth, row.FrameSizeHeight);
    _dialog->showButtons(row, _services.sprites);
    // A picture number of 0 or less means a text alert. A missing text becomes an empty one, and
    // the three replacement strings are read from the shared state now, so they have to be set
    // before this call.
    if (row.AlertImgNo <= 0) {
        _dialog->showText(row.AlertText.value_or(""), global.strReplacementX1,
                          global.strReplacementX2, global.strReplacementX3);
    } else {
        _dialog->showPicture(std::nullopt);
    }
    // Opening comes last, once the size, buttons and content are in place, so the effect does not
    // run on a half-filled dialog.
    dialogDisp(row.ShowEffect);
}

void MainDispController::dispDialogBefore() {
    if (_dialog) {
        _dialog->reset();
    }
}

void MainDispController::setDialogButtonImage(int btnLayout, BUTTON_TYPE_ENUM btnType,
                                              COLOR_ENUM btnColor, int btnNo) {
    if (_dialog) {
        _dialog->setDialogButtonImage(btnLayout, btnType, btnColor, btnNo, _services.sprites);
    }
}

void MainDispController::dialogDisp(int effect) {
    if (_dialog) {
        _dialog->dialogDisp(effect, scene().tweens());
    }
}

void MainDispController::hiddenDialog() {
    if (_dialog) {
        _dialog->hiddenDialog();
    }
}

}  // namespace lumora::game
