#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dbaccess/access/DSettingAccess.h"
#include "dbaccess/access/MServiceAccess.h"
#include "dbaccess/entity/MasterRecords.h"
#include "dbaccess/entity/PlayerRecords.h"
#include "engine/Component.h"
#include "engine/NodeRef.h"
#include "engine/Sprite.h"
#include "services/Services.h"

namespace lumora::game {

class TitleSceneManager;
class TitleDispController;
class MenuController;

// The settings panel of the title's menu frame. Edits a working copy of the
// player's settings; the setting level and the exchange rate stay within
// what was bought in the shop. Nothing is written until the player saves,
// and closing with unsaved changes asks first.
class SettingMenuManager : public engine::Component {
  public:
    explicit SettingMenuManager(Services& services) : _services(services) {}

    static constexpr int REEL_COLOR_MAX = 2;
    static constexpr int LAMP_DESIGN_MAX = 2;
    // The service lines the bounds come from, and the rate's own bounds.
    static constexpr int SETTEI_LEVEL_SERVICE_NO = 4;
    static constexpr int CHANGE_RATE_SERVICE_NO = 3;
    static constexpr int CHANGE_RATE_BASE = 70;
    static constexpr int CHANGE_RATE_STEP = 5;

    void awake() override;

    void showThis();
    void changeSoundEffectSetting();
    void changeViberationSetting();
    void changeTapScreenPlaySetting();
    void changeSetteiLevel(bool isUp);
    void changeChangeRate(bool isUp);
    void changeReelColor(bool isUp);
    void changeLampDesign(bool isUp);
    // The next or previous owned cabinet look.
    void changeBackGroundDesign(bool isUp);
    // True when the working copy differs from the stored settings.
    bool checkChangeSetting();
    // Closes the menu; asks first when there are unsaved changes and not forced.
    void closeThis(bool forced);
    void updateChangedSetting();
    void tapNotChangeToClose();
    void tapChangeToClose();

    // Highest level the bought rows of the setting-level line allow (1 without any).
    static int maxSetteiLevelOf(const std::vector<MServiceEntity>& setteiLevelRows);
    // Best (lowest) rate the bought rows of the exchange-rate line allow.
    static int maxChangeRateOf(const std::vector<MServiceEntity>& changeRateRows);
    // "D" for 1 and anything unknown, then "C", "B", "A", "S" for 2 to 5.
    static std::string setteiLevelText(int setteiLevel);

    // The working copy; empty while the stored row is missing.
    const std::optional<DSettingEntity>& currentSetting() const { return _currentSetting; }
    // The two volumes being edited; heard at once, stored with the settings.
    float bgmVolume() const { return _bgmVolume; }
    float seVolume() const { return _seVolume; }
    void changeBGMVolume(float volume);
    void changeSEVolume(float volume);

    engine::NodeRef objTitleMngr;
    engine::NodeRef canvas;
    engine::NodeRef pnlMenu;
    engine::NodeRef btnSoundEffect;
    engine::NodeRef btnViberation;
    engine::NodeRef btnTapScreenPlay;
    engine::NodeRef objTapScreenPlaySetting;
    engine::NodeRef txtSetteiLevel;
    engine::NodeRef txtChangeRate;
    engine::NodeRef imgReelColor;
    engine::NodeRef imgLampDesign;
    engine::NodeRef objBackGroundDesignSetting;
    engine::NodeRef imgBackGroundDesign;
    engine::NodeRef sldBGMVolume;
    engine::NodeRef sldSEVolume;
    // Set with the layout: the switch pictures, and the pitch of the rows
    // stacked in "objSettingRows".
    engine::Sprite sprtSwitchOn;
    engine::Sprite sprtSwitchOff;
    float settingRowPitch = 60.0f;

    int maxSetteiLevel = 1;
    int maxChangeRate = CHANGE_RATE_BASE;
    bool changeReelColorEnable = false;
    bool changeLampDesignEnable = false;
    // The looks the player may choose, the standard one first.
    std::vector<int> ownedBackGroundDesigns;

  private:
    void wire(const char* buttonName, void (SettingMenuManager::*handler)());
    void wireStep(const char* buttonName, void (SettingMenuManager::*handler)(bool), bool isUp);
    void setSettingEnableAndMax();
    void dispSetting();
    void stackSettingRows();
    void dispSwitch(const engine::NodeRef& button, int value);
    void dispSetteiLevel();
    void dispChangeRate();
    void dispReelColor();
    void dispLampDesign();
    void dispBackGroundDesign();
    // Replaces `field` with the candidate when `accepted`, else logs it.
    static void applyStep(int& field, int candidate, bool accepted);
    static void toggle(int& field);
    void wireVolumeSliders();
    void dispVolumes();
    bool volumesChanged() const;

    Services& _services;
    TitleSceneManager* _titleSceneMngr = nullptr;
    TitleDispController* _titleDispCtrl = nullptr;
    MenuController* _menuCtrl = nullptr;
    DSettingAccess _dSettingAccs;
    MServiceAccess _mServiceAccs;
    std::optional<DSettingEntity> _currentSetting;
    float _bgmVolume = 1.0f;
    float _seVolume = 1.0f;
};

}  // namespace lumora::game
