/*
 * Keeps a working copy of the player's settings row, lets the panel's buttons change it, and
 * writes it back on request. awake() finds the nodes and wires the buttons; showThis() then has to
 * run before an edit can take effect, because it loads the bounds, the row and the volumes. A
 * change handler alters the copy and redraws its own row, leaving the database alone. The two
 * volumes travel apart from the row: they sit in two floats and are previewed through the audio
 * manager. Closing either compares the copy with the stored row, drops it, or saves it.
 */
#include "title/SettingMenuManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/Log.h"
#include "dbaccess/WriteTransaction.h"
#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "services/AudioManager.h"
#include "title/MenuController.h"
#include "title/TitleDispController.h"
#include "title/TitleSceneManager.h"
#include "ui/CabinetLookPictures.h"
#include "ui/SpriteCache.h"
#include "ui/VolumeSlider.h"
#include "util/CabinetLooks.h"

namespace lumora::game {
namespace {

// The two values of the ReelColor setting that dispReelColor() can draw.
constexpr int kReelColorWhite = 1;
constexpr int kReelColorBlack = 2;

// Gives an empty reference when the panel has no such child, so the display methods test get() and
// skip a part the layout leaves out.
engine::NodeRef childRef(engine::Node& panel, const char* name) {
    engine::Node* node = panel.find(name);
    return node ? node->ref() : engine::NodeRef{};
}

}  // namespace

// The title manager, the canvas and the menu frame are searched in the whole scene, the controls
// under this panel alone. A node that is not found leaves its reference empty and its controller
// pointer null, which is why later code tests them before use.
void SettingMenuManager::awake() {
    engine::Scene& owner = scene();
    if (engine::Node* node = owner.find("ObjTitleManager")) {
        objTitleMngr = node->ref();
        _titleSceneMngr = node->getComponent<TitleSceneManager>();
    }
    if (engine::Node* node = owner.find("Canvas")) {
        canvas = node->ref();
        _titleDispCtrl = node->getComponent<TitleDispController>();
    }
    if (engine::Node* node = owner.find("pnlMenu")) {
        pnlMenu = node->ref();
        _menuCtrl = node->getComponent<MenuController>();
    }
    engine::Node& panel = node();
    btnSoundEffect = childRef(panel, "btnSoundEffect");
    btnViberation = childRef(panel, "btnViberation");
    btnTapScreenPlay = childRef(panel, "btnTapScreenPlay");
    objTapScreenPlaySetting = childRef(panel, "objTapScreenPlaySetting");
    txtSetteiLevel = childRef(panel, "txtSetteiLevel");
    txtChangeRate = childRef(panel, "txtChangeRate");
    imgReelColor = childRef(panel, "imgReelColor");
    imgLampDesign = childRef(panel, "imgLampDesign");
    objBackGroundDesignSetting = childRef(panel, "objBackGroundDesignSetting");
    imgBackGroundDesign = childRef(panel, "imgBackGroundDesign");
    sldBGMVolume = childRef(panel, "sldBGMVolume");
    sldSEVolume = childRef(panel, "sldSEVolume");
    // Has to follow the two slider lookups above, because it reaches the sliders through those
    // references and not by name.
    wireVolumeSliders();

    wire("btnSoundEffect", &SettingMenuManager::changeSoundEffectSetting);
    wire("btnViberation", &SettingMenuManager::changeViberationSetting);
    wire("btnTapScreenPlay", &SettingMenuManager::changeTapScreenPlaySetting);
    // Both buttons of a stepper share one handler; the flag bound here tells the directions apart.
    wireStep("btnSetteiLevelUp", &SettingMenuManager::changeSetteiLevel, true);
    wireStep("btnSetteiLevelDown", &SettingMenuManager::changeSetteiLevel, false);
    wireStep("btnChangeRateUp", &SettingMenuManager::changeChangeRate, true);
    wireStep("btnChangeRateDown", &SettingMenuManager::changeChangeRate, false);
    wireStep("btnReelColorUp", &SettingMenuManager::changeReelColor, true);
    wireStep("btnReelColorDown", &SettingMenuManager::changeReelColor, false);
    wireStep("btnLampDesignUp", &SettingMenuManager::changeLampDesign, true);
    wireStep("btnLampDesignDown", &SettingMenuManager::changeLampDesign, false);
    wireStep("btnBackGroundDesignUp", &SettingMenuManager::changeBackGroundDesign, true);
    wireStep("btnBackGroundDesignDown", &SettingMenuManager::changeBackGroundDesign, false);
    wire("btnNotChangeToClose", &SettingMenuManager::tapNotChangeToClose);
    wire("btnChangeToClose", &SettingMenuManager::tapChangeToClose);
    if (engine::Node* close = panel.find("btnCloseThis")) {
        // Passes false, so edits that are not saved bring up the question instead of being
        // dropped.
        close->makeButton().onClick = [this] { closeThis(false); };
    }
}

// Each slider reports to its own handler while it moves. A node without a VolumeSlider component
// is left unwired.
void SettingMenuManager::wireVolumeSliders() {
    if (engine::Node* node = sldBGMVolume.get()) {
        if (auto* slider = node->getComponent<ui::VolumeSlider>()) {
            slider->onChange = [this](float volume) { changeBGMVolume(volume); };
        }
    }
    if (engine::Node* node = sldSEVolume.get()) {
        if (auto* slider = node->getComponent<ui::VolumeSlider>()) {
            slider->onChange = [this](float volume) { changeSEVolume(volume); };
            // The music is heard as it changes; an effect needs a sample.
            slider->onCommit = [this](float) { _services.audio.PlaySE("se_main", 0.0f); };
        }
    }
}

// Keeps the volume within 0 to 1, so 1.2 becomes 1.0. The preview takes both volumes, so the one
// that is not being moved is passed along as it stands.
void SettingMenuManager::changeBGMVolume(float volume) {
    _bgmVolume = std::clamp(volume, 0.0f, 1.0f);
    _services.audio.previewVolume(_bgmVolume, _seVolume);
}

void SettingMenuManager::changeSEVolume(float volume) {
    _seVolume = std::clamp(volume, 0.0f, 1.0f);
    _services.audio.previewVolume(_bgmVolume, _seVolume);
}

// Puts the edited volumes on the sliders. showThis() loads both floats first; otherwise the
// sliders would show what was left from the opening before.
void SettingMenuManager::dispVolumes() {
    for (const auto& [ref, volume] :
         {std::pair{&sldBGMVolume, _bgmVolume}, std::pair{&sldSEVolume, _seVolume}}) {
        if (engine::Node* node = ref->get()) {
            if (auto* slider = node->getComponent<ui::VolumeSlider>()) {
                slider->setValue(volume);
            }
        }
    }
}

bool SettingMenuManager::volumesChanged() const {
    // Half a step of the mixer's 128 volume levels counts as no change.
    constexpr float kSame = 0.004f;
    const AudioManager& audio = _services.audio;
    // With a stored volume of 0.500, an edited 0.503 counts as unchanged and 0.510 as changed. One
    // slider past the limit is enough.
    return std::abs(audio.storedBgmVolume() - _bgmVolume) > kSame ||
           std::abs(audio.storedSeVolume() - _seVolume) > kSame;
}

// Looks the button up below this component's node and quietly skips a missing one. The click
// handler keeps a plain pointer to this component, so the component must live as long as the
// button can be clicked.
void SettingMenuManager::wire(const char* buttonName, void (SettingMenuManager::*handler)()) {
    if (engine::Node* button = node().find(buttonName)) {
        button->makeButton().onClick = [this, handler] { (this->*handler)(); };
    }
}

// Works like wire(), with the direction copied into the click handler, so each button keeps its
// own.
void SettingMenuManager::wireStep(const char* buttonName, void (SettingMenuManager::*handler)(bool),
                                  bool isUp) {
    if (engine::Node* button = node().find(buttonName)) {
        button->makeButton().onClick = [this, handler, isUp] { (this->*handler)(isUp); };
    }
}

// Reloads everything from storage at each opening, so edits dropped earlier do not come back. The
// panel is made visible last, when its rows are filled and in place.
void SettingMenuManager::showThis() {
    engine::Node& panel = node();
    panel.position = {};
    // Comes before dispSetting(), because drawing the cabinet look needs the list of owned looks
    // that is filled here.
    setSettingEnableAndMax();
    dispSetting();
    _bgmVolume = _services.audio.storedBgmVolume();
    _seVolume = _services.audio.storedSeVolume();
    dispVolumes();
    const auto tapRows = _mServiceAccs.selectData(
        MServiceAccess::M_SERVICE_SELECT_BY_SERVICE_TYPE,
        static_cast<int>(MServiceAccess::SERVICE_TYPE_ENUM::SCREEN_TAP_SPIN));
    // The tap-to-play row appears when the first service row of that type has OpenFlg 1; with no
    // such service row it stays hidden.
    if (engine::Node* row = objTapScreenPlaySetting.get()) {
        row->setActive(!tapRows.empty() && tapRows.front().OpenFlg == 1);
    }
    // With a single look there is nothing to step to, so the row is hidden.
    if (engine::Node* row = objBackGroundDesignSetting.get()) {
        row->setActive(ownedBackGroundDesigns.size() > 1);
    }
    // Must follow the two setActive() calls above, since the stacking goes by which rows are
    // active.
    stackSettingRows();
    panel.setActive(true);
}

// Takes the largest ServiceValue among the open rows, in whatever order they come. Open rows worth
// 2 and 3 beside a closed one worth 4 give 3.
int SettingMenuManager::maxSetteiLevelOf(const std::vector<MServiceEntity>& setteiLevelRows) {
    int level = 1;
    for (const MServiceEntity& row : setteiLevelRows) {
        if (row.OpenFlg != 0) {
            level = std::max(level, row.ServiceValue);
        }
    }
    return level;
}

// Here a lower number is the better one, so the search starts at the base of 70 and goes down.
// Open rows worth 65 and 60 beside a closed one worth 55 give 60; a row above 70 changes nothing.
int SettingMenuManager::maxChangeRateOf(const std::vector<MServiceEntity>& changeRateRows) {
    int rate = CHANGE_RATE_BASE;
    for (const MServiceEntity& row : changeRateRows) {
        if (row.OpenFlg != 0) {
            rate = std::min(rate, row.ServiceValue);
        }
    }
    return rate;
}

// Reads the limits that the step handlers check against. Until this has run, the reel and lamp
// flags are false and those two steppers refuse each step.
void SettingMenuManager::setSettingEnableAndMax() {
    maxSetteiLevel = maxSetteiLevelOf(_mServiceAccs.selectData(
        MServiceAccess::M_SERVICE_SELECT_BY_SERVICE_NO, SETTEI_LEVEL_SERVICE_NO));
    maxChangeRate = maxChangeRateOf(_mServiceAccs.selectData(
        MServiceAccess::M_SERVICE_SELECT_BY_SERVICE_NO, CHANGE_RATE_SERVICE_NO));
    changeReelColorEnable = true;
    changeLampDesignEnable = true;
    ownedBackGroundDesigns = CabinetLooks::owned();
}

// Replaces the working copy with the stored row and draws all of it. When the row is missing the
// copy is emptied: the handlers for the row's settings then return early, and checkChangeSetting()
// reports no change.
void SettingMenuManager::dispSetting() {
    const auto rows = _dSettingAccs.selectData(DSettingAccess::D_SETTING_SELECT_BY_KEY,
                                               DSettingAccess::settings());
    if (rows.empty()) {
        log::debug("DSettingのデータ取得に失敗しました");
        _currentSetting.reset();
        return;
    }
    // A copy of the row, so edits stay in memory until updateChangedSetting() writes them.
    _currentSetting = rows.front();
    dispSwitch(btnSoundEffect, _currentSetting->SoundEffect);
    dispSwitch(btnViberation, _currentSetting->Viberation);
    dispSwitch(btnTapScreenPlay, _currentSetting->TapScreenPlay);
    dispSetteiLevel();
    dispChangeRate();
    dispReelColor();
    dispLampDesign();
    dispBackGroundDesign();
}

// The rows stand one under the other; a hidden row leaves no gap.
void SettingMenuManager::stackSettingRows() {
    engine::Node* rows = node().find("objSettingRows");
    if (!rows) {
        return;
    }
    // The y axis points up from the container's middle, so the first row's centre lies half a
    // pitch below the top edge. Ten rows at a pitch of 60 make a container 600 high: the first row
    // stands at 270, the next at 210.
    float y = rows->size.y * 0.5f - settingRowPitch * 0.5f;
    for (std::size_t i = 0; i < rows->childCount(); ++i) {
        engine::Node& row = rows->child(i);
        // Asks for the row's own flag, because showThis() stacks the rows while the panel around
        // them may still be hidden.
        if (row.activeSelf()) {
            row.position.y = y;
            y -= settingRowPitch;
        }
    }
}

// Exactly 1 shows the switch as on; any other number shows it as off.
void SettingMenuManager::dispSwitch(const engine::NodeRef& button, int value) {
    if (engine::Node* node = button.get()) {
        node->setSprite(value == 1 ? sprtSwitchOn : sprtSwitchOff);
    }
}

std::string SettingMenuManager::setteiLevelText(int setteiLevel) {
    switch (setteiLevel) {
        case 2:
            return "C";
        case 3:
            return "B";
        case 4:
            return "A";
        case 5:
            return "S";
        default:
            return "D";
    }
}

void SettingMenuManager::dispSetteiLevel() {
    if (engine::Node* label = txtSetteiLevel.get(); label && _currentSetting) {
        label->setText(setteiLevelText(_currentSetting->SetteiLevel));
    }
}

void SettingMenuManager::dispChangeRate() {
    if (engine::Node* label = txtChangeRate.get(); label && _currentSetting) {
        label->setText(std::to_string(_currentSetting->ChangeRate));
    }
}

// A value other than the two known ones leaves the sample in the colour it had.
void SettingMenuManager::dispReelColor() {
    engine::Node* sample = imgReelColor.get();
    if (!sample || !_currentSetting) {
        return;
    }
    if (_currentSetting->ReelColor == kReelColorWhite) {
        sample->color = engine::colors::white;
    } else if (_currentSetting->ReelColor == kReelColorBlack) {
        sample->color = engine::colors::black;
    }
}

void SettingMenuManager::dispLampDesign() {
    engine::Node* sample = imgLampDesign.get();
    if (!sample || !_currentSetting) {
        return;
    }
    const int design = _currentSetting->LampDesign;
    // The design number is also the index into the sprite list, so it is checked before the
    // lookup; outside 1 to 2 the old picture stays.
    if (design >= 1 && design <= LAMP_DESIGN_MAX) {
        sample->setSprite(_services.sprites.sprtPekaOnDesign[static_cast<std::size_t>(design)]);
    }
}

void SettingMenuManager::dispBackGroundDesign() {
    engine::Node* sample = imgBackGroundDesign.get();
    if (!sample || !_currentSetting) {
        return;
    }
    // The picture goes by the look that CabinetLooks::shown() picks from the stored number and the
    // owned looks, not by the raw field.
    const int design =
        CabinetLooks::shown(_currentSetting->BackGroundDesign, ownedBackGroundDesigns);
    sample->setSprite(app().resources().sprite(CabinetLookPictures::of(design).reelFrame));
}

// Zero becomes 1 and any other number becomes 0, so the field holds 0 or 1 afterwards whatever was
// stored.
void SettingMenuManager::toggle(int& field) {
    field = field == 0 ? 1 : 0;
}

// The steppers stop at their ends and do not wrap round: at level 1 the down button proposes 0,
// which is refused, and the field keeps 1.
void SettingMenuManager::applyStep(int& field, int candidate, bool accepted) {
    if (accepted) {
        field = candidate;
    } else {
        log::debug(candidate, " には変更できません");
    }
}

// Flips the value in the working copy and redraws the switch from it. The next two handlers do the
// same for their own fields.
void SettingMenuManager::changeSoundEffectSetting() {
    if (_currentSetting) {
        toggle(_currentSetting->SoundEffect);
        dispSwitch(btnSoundEffect, _currentSetting->SoundEffect);
    }
}

void SettingMenuManager::changeViberationSetting() {
    if (_currentSetting) {
        toggle(_currentSetting->Viberation);
        dispSwitch(btnViberation, _currentSetting->Viberation);
    }
}

void SettingMenuManager::changeTapScreenPlaySetting() {
    if (_currentSetting) {
        toggle(_currentSetting->TapScreenPlay);
        dispSwitch(btnTapScreenPlay, _currentSetting->TapScreenPlay);
    }
}

void SettingMenuManager::changeSetteiLevel(bool isUp) {
    if (!_currentSetting) {
        return;
    }
    // With a bought maximum of 3, stepping up from 3 proposes 4 and is refused, while stepping
    // down to 2 is accepted.
    const int candidate = _currentSetting->SetteiLevel + (isUp ? 1 : -1);
    applyStep(_currentSetting->SetteiLevel, candidate,
              candidate >= 1 && candidate <= maxSetteiLevel);
    dispSetteiLevel();
}

void SettingMenuManager::changeChangeRate(bool isUp) {
    if (!_currentSetting) {
        return;
    }
    // Up raises the number towards the base of 70 and down lowers it towards the best bought rate.
    // With a bought rate of 60 the reachable values are 70, 65 and 60; both 55 and 75 are refused.
    const int candidate =
        _currentSetting->ChangeRate + (isUp ? CHANGE_RATE_STEP : -CHANGE_RATE_STEP);
    applyStep(_currentSetting->ChangeRate, candidate,
              candidate >= maxChangeRate && candidate <= CHANGE_RATE_BASE);
    dispChangeRate();
}

void SettingMenuManager::changeReelColor(bool isUp) {
    if (!_currentSetting) {
        return;
    }
    // Both the range of 1 to 2 and the enable flag must allow the step. The lamp design below
    // follows the same rule.
    const int candidate = _currentSetting->ReelColor + (isUp ? 1 : -1);
    applyStep(_currentSetting->ReelColor, candidate,
              candidate >= 1 && candidate <= REEL_COLOR_MAX && changeReelColorEnable);
    dispReelColor();
}

void SettingMenuManager::changeLampDesign(bool isUp) {
    if (!_currentSetting) {
        return;
    }
    const int candidate = _currentSetting->LampDesign + (isUp ? 1 : -1);
    applyStep(_currentSetting->LampDesign, candidate,
              candidate >= 1 && candidate <= LAMP_DESIGN_MAX && changeLampDesignEnable);
    dispLampDesign();
}

void SettingMenuManager::changeBackGroundDesign(bool isUp) {
    if (!_currentSetting) {
        return;
    }
    int& design = _currentSetting->BackGroundDesign;
    // The owned looks need not have numbers in a row, so the neighbour comes from the list. When
    // there is none, the plain number one further is passed merely so that applyStep() has
    // something to log; has_value() settles whether the field changes.
    const std::optional<int> next = CabinetLooks::step(design, ownedBackGroundDesigns, isUp);
    applyStep(design, next.value_or(design + (isUp ? 1 : -1)), next.has_value());
    dispBackGroundDesign();
}

// Compares with a freshly read row, field by field. A setting added to the panel has to be added
// here too, or closing would drop its edit without asking.
bool SettingMenuManager::checkChangeSetting() {
    const auto rows = _dSettingAccs.selectData(DSettingAccess::D_SETTING_SELECT_BY_KEY,
                                               DSettingAccess::settings());
    if (rows.empty() || !_currentSetting) {
        return false;
    }
    const DSettingEntity& stored = rows.front();
    const DSettingEntity& edited = *_currentSetting;
    return stored.SoundEffect != edited.SoundEffect || stored.Viberation != edited.Viberation ||
           stored.TapScreenPlay != edited.TapScreenPlay ||
           stored.SetteiLevel != edited.SetteiLevel || stored.ChangeRate != edited.ChangeRate ||
           stored.ReelColor != edited.ReelColor || stored.LampDesign != edited.LampDesign ||
           stored.BackGroundDesign != edited.BackGroundDesign || volumesChanged();
}

// A forced close skips the comparison and its database read. When the question is asked instead,
// the frame stays open and the previewed volumes stay in force.
void SettingMenuManager::closeThis(bool forced) {
    if (forced || !checkChangeSetting()) {
        // Volumes heard but not saved go back to the stored ones.
        _services.audio.restoreStoredVolume();
        if (engine::Node* frame = pnlMenu.get()) {
            frame->setActive(false);
        }
        return;
    }
    if (_titleDispCtrl) {
        _titleDispCtrl->dispDialog(MAlertAccess::ALERT_TYPE_ENUM::SETTING_KAKUNIN);
    }
}

// Writes the copy in a transaction and logs a failure without passing it on to the caller. The
// volumes are handed to the audio manager in either case, since they are not part of that write.
void SettingMenuManager::updateChangedSetting() {
    if (_currentSetting) {
        const WriteResult saved =
            WriteTransaction::run([this] { _dSettingAccs.updateDataAll(*_currentSetting); });
        if (!saved) {
            log::warn("the settings were not saved: ", saved.reason());
        }
    }
    _services.audio.ChangeVolume(_bgmVolume, _seVolume);
}

// Leaves the working copy as it is; the next showThis() overwrites it from the stored row.
void SettingMenuManager::tapNotChangeToClose() {
    _services.audio.restoreStoredVolume();
    if (_menuCtrl) {
        _menuCtrl->closeMenu();
    }
}

void SettingMenuManager::tapChangeToClose() {
    // Saving comes first, so the title scene's update and the closing of the menu both happen with
    // the new row already written.
    updateChangedSetting();
    if (_titleSceneMngr) {
        _titleSceneMngr->setSoundSettingData();
    }
    if (_menuCtrl) {
        _menuCtrl->closeMenu();
    }
}

}  // namespace lumora::game
