/*
 * Builds the settings panel as a tree of named nodes and attaches the SettingMenuManager that runs
 * it. Small helpers make the kinds of row (switch, stepper, volume), and buildSettingPanel() sizes
 * them to the frame and fills them in. The node names are the link between the two sides: the
 * manager finds its controls by these strings, so a name changed here has to change there as well.
 * Rows get no position here; the manager stacks them when the panel is shown.
 */
#include <algorithm>
#include <string>

#include "title/MenuPanelLayouts.h"
#include "title/MenuStyle.h"
#include "title/SettingMenuManager.h"
#include "ui/VolumeSlider.h"
#include "ui/Widgets.h"

namespace lumora::game {
namespace {

using engine::Node;
using engine::Vec2;

constexpr float kRowWidth = 440.0f;
// Must match the number of rows built below. With a row more than this, the stack would run past
// its container towards the buttons at the bottom.
constexpr int kRowCount = 10;
constexpr Vec2 kSwitchSize{104.0f, 48.0f};
constexpr Vec2 kStepSize{50.0f, 46.0f};
// Takes effect once the room for ten rows is more than 860 units high; below that the rows simply
// divide the room.
constexpr float kMaxPitch = 86.0f;
constexpr float kCaptionX = -86.0f;
constexpr float kSwitchX = 144.0f;
constexpr float kStepDownX = 38.0f;
// Midway between the step buttons: (38 + 182) / 2 = 110. Their inner edges lie at 63 and 157,
// which leaves 94 units for a value or a sample.
constexpr float kValueX = 110.0f;
constexpr float kStepUpX = 182.0f;

// Holds the resources by reference, so it must not outlive them; it is made for a single build of
// the panel.
struct RowStyle {
    engine::Resources& resources;
    float height;
};

// The row is placed at the origin, where it stays until stackSettingRows() gives it a height. The
// caption's node is called after the row with "Caption" added, which the exchange-rate row relies
// on to find it.
Node& settingRow(Node& rows, const RowStyle& style, const std::string& name,
                 const std::string& caption) {
    Node& row = ui::image(
        rows, name, style.resources.sprite("Images/UI/ButtonDark").withBorder({20, 20, 20, 20}), {},
        {kRowWidth, style.height});
    ui::text(row, name + "Caption", caption, {kCaptionX, 0.0f}, {224.0f, 40.0f},
             {.fontSize = 22.0f, .color = menu::kPaleText, .align = engine::TextAlign::Left});
    return row;
}

void switchRow(Node& rows, const RowStyle& style, const std::string& name,
               const std::string& caption, const std::string& button) {
    Node& row = settingRow(rows, style, name, caption);
    // Starts with the off picture; dispSwitch() puts up the right one when the settings are
    // loaded.
    ui::button(row, button, style.resources.sprite("Images/UI/SwitchOff"), {kSwitchX, 0.0f},
               kSwitchSize);
}

// "◀ value ▶": `item` names the buttons (btn<item>Down, btn<item>Up).
Node& stepperRow(Node& rows, const RowStyle& style, const std::string& name,
                 const std::string& caption, const std::string& item) {
    Node& row = settingRow(rows, style, name, caption);
    // An item of "ReelColor" gives btnReelColorDown and btnReelColorUp, the names that awake()
    // wires.
    menu::darkButton(row, style.resources, "btn" + item + "Down", "◀", {kStepDownX, 0.0f},
                     kStepSize, 22.0f);
    menu::darkButton(row, style.resources, "btn" + item + "Up", "▶", {kStepUpX, 0.0f}, kStepSize,
                     22.0f);
    return row;
}

// The slider spans the room the steppers use, from "◀" to "▶".
void volumeRow(Node& rows, const RowStyle& style, const std::string& name,
               const std::string& caption, const std::string& slider) {
    Node& row = settingRow(rows, style, name, caption);
    // The width is 182 - 38 + 50 = 194. Centred on 110 it reaches from 13 to 207, the outer edges
    // of the two step buttons.
    ui::volumeSlider(row, slider, {kValueX, 0.0f}, {kStepUpX - kStepDownX + kStepSize.x, 22.0f},
                     style.resources.sprite("Images/UI/ButtonDark").withBorder({20, 20, 20, 20}),
                     style.resources.sprite("Images/UI/Button").withBorder({12, 12, 12, 12}),
                     menu::kGold);
}

// The text is empty until the manager writes the current value into it.
void valueLabel(Node& row, const std::string& name) {
    ui::text(row, name, "", {kValueX, 0.0f}, {84.0f, 44.0f},
             {.fontSize = 30.0f, .color = menu::kGold, .shadow = true});
}

}  // namespace

engine::Node& buildSettingPanel(engine::Node& frame, engine::Resources& resources,
                                Services& services) {
    Node& panel = ui::group(frame, "objMenuSetting", {}, frame.size);
    // Positions count from the panel's middle, so the upper edge is at top and the lower one at
    // -top.
    const float top = panel.size.y * 0.5f;
    menu::heading(panel, "txtSettingTitle", "設定");

    // The rows share the room between the heading and the buttons, centred
    // in it when they reach their largest pitch.
    const float roomTop = top - 88.0f;
    const float roomBottom = -top + 100.0f;
    // A frame 920 high leaves room from 372 down to -360, which is 732 units and a pitch of 73.2.
    // A frame 600 high leaves 412 units and a pitch of 41.2.
    const float pitch = std::min(kMaxPitch, (roomTop - roomBottom) / kRowCount);
    // The height has to be the pitch times the row count, because the stacking measures its first
    // row from this container's top edge.
    Node& rows = ui::group(panel, "objSettingRows", {0.0f, (roomTop + roomBottom) * 0.5f},
                           {kRowWidth, pitch * kRowCount});
    // The 8 units taken off the pitch are the gap between two rows.
    const RowStyle style{resources, pitch - 8.0f};

    // The rows are stacked in the order of the container's children, so the order of these calls
    // is the order on the screen.
    switchRow(rows, style, "objSoundEffectSetting", "サウンド", "btnSoundEffect");
    volumeRow(rows, style, "objBGMVolumeSetting", "音楽の音量", "sldBGMVolume");
    volumeRow(rows, style, "objSEVolumeSetting", "効果音の音量", "sldSEVolume");
    switchRow(rows, style, "objViberationSetting", "バイブレーション", "btnViberation");
    switchRow(rows, style, "objTapScreenPlaySetting", "画面タップで遊ぶ", "btnTapScreenPlay");

    valueLabel(stepperRow(rows, style, "objSetteiLevelSetting", "設定レベル", "SetteiLevel"),
               "txtSetteiLevel");

    Node& rate = stepperRow(rows, style, "objChangeRateSetting", "交換率", "ChangeRate");
    // settingRow() has just made this caption, so the lookup finds it. It moves up by 9 to make
    // room for the small note beneath.
    rate.find("objChangeRateSettingCaption")->position.y = 9.0f;
    ui::text(rate, "txtChangeRateNote", "値÷10 枚で100ゴールド", {kCaptionX, -14.0f},
             {224.0f, 22.0f},
             {.fontSize = 15.0f, .color = menu::kDimText, .align = engine::TextAlign::Left});
    valueLabel(rate, "txtChangeRate");

    Node& reel = stepperRow(rows, style, "objReelColorSetting", "リールの色", "ReelColor");
    // Made before the sample so that it lies behind it. Being 10 units larger each way, it shows
    // as a rim of 5 units around the colour.
    Node& reelFrame = ui::image(reel, "imgReelColorFrame",
                                resources.sprite("Images/UI/Button").withBorder({12, 12, 12, 12}),
                                {kValueX, 0.0f}, {46.0f, style.height - 10.0f});
    reelFrame.color = {0.45f, 0.47f, 0.55f, 1.0f};
    ui::image(reel, "imgReelColor", resources.sprite("Images/Reel/ReelBase"), {kValueX, 0.0f},
              {36.0f, style.height - 20.0f});

    Node& lamp = stepperRow(rows, style, "objLampDesignSetting", "ランプデザイン", "LampDesign");
    Node& lampSample = ui::image(lamp, "imgLampDesign", resources.sprite("Images/Peka/LampOn_1"),
                                 {kValueX, 0.0f}, {92.0f, style.height - 6.0f});
    // The box changes its height with the pitch; this keeps the lamp from being stretched.
    lampSample.image->preserveAspect = true;

    // Shown once a look is bought: the reel frame of the chosen look, its
    // windows on the white of the reels.
    Node& look =
        stepperRow(rows, style, "objBackGroundDesignSetting", "筐体デザイン", "BackGroundDesign");
    const engine::Vec2 sampleSize{84.0f, 56.0f};
    // Shrinks the sample to fit a low row and does not enlarge it. A row 33.2 high gives 27.2 /
    // 56, about 0.49, while one 65.2 high keeps the full size.
    const float sampleScale = std::min(1.0f, (style.height - 6.0f) / sampleSize.y);
    ui::image(look, "imgBackGroundDesignReels", resources.sprite("Images/Color/White"),
              {kValueX, 0.0f},
              {sampleSize.x * 0.8f * sampleScale, sampleSize.y * 0.8f * sampleScale});
    ui::image(look, "imgBackGroundDesign", resources.sprite("Images/Reel/ReelFrame"),
              {kValueX, 0.0f}, {sampleSize.x * sampleScale, sampleSize.y * sampleScale});

    menu::darkButton(panel, resources, "btnNotChangeToClose", "保存しない", {-112.0f, -top + 52.0f},
                     {208.0f, 68.0f});
    menu::goldButton(panel, resources, "btnChangeToClose", "保存して閉じる", {112.0f, -top + 52.0f},
                     {208.0f, 68.0f}, 24.0f);
    // Over the frame's own close, which would not ask about unsaved changes.
    ui::button(panel, "btnCloseThis", resources.sprite("Images/Dialog/Close"),
               menu::closePosition(panel.size), menu::kCloseSize);

    // Attached after the controls exist, since awake() looks them up by name. The pictures and the
    // pitch can follow afterwards because awake() does not use them; showThis() does.
    auto& settings = panel.addComponent<SettingMenuManager>(services);
    settings.sprtSwitchOn = resources.sprite("Images/UI/SwitchOn");
    settings.sprtSwitchOff = resources.sprite("Images/UI/SwitchOff");
    settings.settingRowPitch = pitch;
    panel.setActive(false);
    return panel;
}

}  // namespace lumora::game
