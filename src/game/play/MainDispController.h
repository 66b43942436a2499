#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "dbaccess/access/MAlertAccess.h"
#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/NodeRef.h"
#include "engine/Sprite.h"
#include "main/LocalData.h"
#include "play/MainSceneObjects.h"
#include "services/Services.h"
#include "ui/DialogView.h"

namespace lumora::game {

class MainSceneManager;

// The machine's cabinet in the play scene: the lamp, the start button's
// light, the auto-play picture, the high-setting plate, the reels' colour,
// the full-screen play button, the header and footer placement, and the
// scene's alert dialogs. It shows what it is told and keeps no game state.
class MainDispController : public engine::Component {
  public:
    MainDispController(Services& services, MainSceneObjectsRef objects)
        : _services(services), _objects(std::move(objects)) {}

    using ALERT_TYPE_ENUM = MAlertAccess::ALERT_TYPE_ENUM;
    using BUTTON_TYPE_ENUM = MAlertAccess::BUTTON_TYPE_ENUM;
    using COLOR_ENUM = MAlertAccess::COLOR_ENUM;

    static constexpr int kVibrationMilliseconds = 400;

    void awake() override;
    void start() override;
    void onScreenResized(const engine::Screen& screen) override;

    void setHeaderFotterPos();
    void setPekaSprite();
    void lightOnPeka(bool isOn);
    void startButtonBaseLightOn(bool isOn);
    void setAutoPlayImage(bool isOn);
    void dispHighModePlate(bool isDIsp);
    void setReelColor(int colorNo);
    // Dresses the cabinet's body and reel frame in the chosen look; a look
    // the player does not own shows the standard one.
    void setBackGroundDesign(int design);
    void checkToDestroyScreenPlayButton();

    // Dialogs.
    void dispDialog(ALERT_TYPE_ENUM alertTypeEnum);
    void dispDialogBefore();
    void setDialogButtonImage(int btnLayout, BUTTON_TYPE_ENUM btnType, COLOR_ENUM btnColor,
                              int btnNo);
    void dialogDisp(int effect);
    void hiddenDialog();

    engine::Node* objMainMngr = nullptr;
    engine::Node* pnlHeader = nullptr;
    engine::Node* pnlFotter = nullptr;
    engine::Node* imgPekaLamp = nullptr;
    engine::Node* imgStartButtonBase = nullptr;
    engine::NodeRef btnScreenStart;
    engine::Node* btnAutoPlay = nullptr;
    engine::Node* imgHighModePlate = nullptr;
    engine::Node* imgReelL = nullptr;
    engine::Node* imgReelC = nullptr;
    engine::Node* imgReelR = nullptr;
    engine::Node* imgSpinReelL = nullptr;
    engine::Node* imgSpinReelC = nullptr;
    engine::Node* imgSpinReelR = nullptr;
    engine::Node* imgCabinetBody = nullptr;
    engine::Node* imgReelBacking = nullptr;
    engine::Node* imgReelFrame = nullptr;
    engine::Node* objDialog = nullptr;

    engine::Sprite sprtStartButtonBaseEnable;
    engine::Sprite sprtStartButtonBaseDisable;
    engine::Sprite sprtPekaOff;
    engine::Sprite sprtPekaOn;
    engine::Sprite sprtAutoOff;
    engine::Sprite sprtAutoOn;

    // Rumbles the device; the platform's motor unless a test replaces it.
    std::function<void(int milliseconds)> vibrate;

  private:
    Services& _services;
    MainSceneObjectsRef _objects;
    MainSceneManager* _mainSceneMngr = nullptr;
    LocalData* _localData = nullptr;
    std::optional<DialogView> _dialog;
    MAlertAccess _mAlertAccs;
};

}  // namespace lumora::game
