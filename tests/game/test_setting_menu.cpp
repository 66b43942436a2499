// The settings menu: the bounds bought in the shop, steps that stop at
// them, and a working copy that is written only when the player saves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayScenePictures.h"
#include "TitleSceneFixture.h"
#include "dbaccess/access/MAlertAccess.h"
#include "engine/Button.h"
#include "engine/Transform.h"
#include "services/AudioManager.h"
#include "support/LogCapture.h"
#include "title/MenuController.h"
#include "title/SettingMenuManager.h"

namespace lumora::game {
namespace {

using Alert = MAlertAccess::ALERT_TYPE_ENUM;

// Checks the bounds and letters as plain functions, then drives the settings page through its
// buttons and sliders. Three states are kept apart: the stored values, the working copy that the
// controls change, and the volumes, which are heard at once. btnChangeToClose carries the working
// copy into storage, btnNotChangeToClose drops it, and the next opening loads the stored values
// again. Purchases are written to M_Service before the page is opened, so that its bounds and rows
// can reflect them.
std::vector<MServiceEntity> rows(std::vector<std::pair<int, int>> valueAndBought) {
    std::vector<MServiceEntity> list;
    for (const auto& [value, bought] : valueAndBought) {
        MServiceEntity row;
        row.ServiceValue = value;
        row.OpenFlg = bought;
        list.push_back(row);
    }
    return list;
}

TEST(SettingRules, BoundsComeFromTheBoughtLevelsOnly) {
    // Nothing bought leaves the base values, level 1 and rate 70. For the rate the best purchase
    // is the lowest number, so 65 and 60 bought give 60 although the function says max. The
    // unbought row with value 0 must not turn the rate into 0.
    EXPECT_EQ(SettingMenuManager::maxSetteiLevelOf(rows({{2, 0}, {3, 0}, {0, 0}})), 1);
    EXPECT_EQ(SettingMenuManager::maxSetteiLevelOf(rows({{2, 1}, {3, 1}, {4, 0}, {0, 0}})), 3);
    EXPECT_EQ(SettingMenuManager::maxChangeRateOf(rows({{65, 0}, {60, 0}, {0, 0}})), 70);
    EXPECT_EQ(SettingMenuManager::maxChangeRateOf(rows({{65, 1}, {60, 1}, {55, 0}, {0, 0}})), 60);
}

TEST(SettingRules, LevelLetters) {
    const std::pair<int, const char*> cases[] = {{0, "D"}, {1, "D"}, {2, "C"}, {3, "B"},
                                                 {4, "A"}, {5, "S"}, {6, "D"}};
    // Levels outside 1 to 5 fall back to D, the letter of level 1.
    for (const auto& [level, letter] : cases) {
        EXPECT_EQ(SettingMenuManager::setteiLevelText(level), letter) << level;
    }
}

class SettingMenu : public testing::TitleSceneFixture {
  protected:
    SettingMenuManager& settings() { return component<SettingMenuManager>("objMenuSetting"); }
    void openSettings() {
        startTitle();
        node("btnMenuSetting").getComponent<engine::Button>()->onClick();
        frames(1);
    }
    void tap(const std::string& name) {
        node(name).getComponent<engine::Button>()->onClick();
        frames(1);
    }
    // The values a run of taps on one button shows, one after each tap.
    std::vector<std::string> stepTexts(const std::string& button, const std::string& label,
                                       int taps) {
        std::vector<std::string> shownTexts;
        for (int i = 0; i < taps; ++i) {
            // The label is read after each tap, so a refused step shows up as a repeated value.
            tap(button);
            shownTexts.push_back(text(label));
        }
        return shownTexts;
    }
    // Asks the database and not the page, so a test can tell a saved value from one held only in
    // the working copy.
    long long stored(const char* column) {
        return db.scalar(std::string("SELECT ") + column + " FROM D_Setting WHERE Idx = 1");
    }
};

TEST_F(SettingMenu, WithNothingBoughtTheLevelAndRateCannotMove) {
    openSettings();
    test::LogCapture log;

    EXPECT_EQ(text("txtSetteiLevel"), "D");
    tap("btnSetteiLevelUp");
    tap("btnSetteiLevelDown");
    tap("btnChangeRateUp");
    tap("btnChangeRateDown");

    EXPECT_EQ(text("txtSetteiLevel"), "D");
    EXPECT_EQ(text("txtChangeRate"), "70");
    // From level 1 the buttons try 2 and 0, and from rate 70 they try 75 and 65. Each refusal is
    // logged with the value that was refused, and none of them may mark the settings as changed.
    for (const char* refused : {"2 には変更できません", "0 には変更できません",
                                "75 には変更できません", "65 には変更できません"}) {
        EXPECT_TRUE(log.contains(refused)) << refused;
    }
    EXPECT_FALSE(settings().checkChangeSetting());
    EXPECT_FALSE(shown("objTapScreenPlaySetting"));
}

TEST_F(SettingMenu, BoughtLevelsWidenTheStepsUpToTheBest) {
    db.exec(
        "UPDATE M_Service SET OpenFlg = 1 WHERE ServiceNo = 3 AND ServiceSubNo IN (2, 4);"
        "UPDATE M_Service SET OpenFlg = 1 WHERE ServiceNo = 4 AND ServiceSubNo <= 2;");
    openSettings();

    // The bound is the best purchase, and the steps on the way to it need not be bought one by
    // one: two bought rows open the four values 65, 60, 55 and 50. The fifth tap stays at 50.
    EXPECT_EQ(stepTexts("btnChangeRateDown", "txtChangeRate", 5),
              (std::vector<std::string>{"65", "60", "55", "50", "50"}));
    EXPECT_EQ(stepTexts("btnChangeRateUp", "txtChangeRate", 5),
              (std::vector<std::string>{"55", "60", "65", "70", "70"}));
    EXPECT_EQ(stepTexts("btnSetteiLevelUp", "txtSetteiLevel", 3),
              (std::vector<std::string>{"C", "B", "B"}));
    // Colour 1 is white and 2 is black. The second tap up stays at 2, so one tap down is enough to
    // come back.
    tap("btnReelColorUp");
    EXPECT_EQ(node("imgReelColor").color, engine::colors::black);
    tap("btnReelColorUp");
    EXPECT_EQ(settings().currentSetting()->ReelColor, 2);
    tap("btnReelColorDown");
    EXPECT_EQ(node("imgReelColor").color, engine::colors::white);
}

TEST_F(SettingMenu, TogglingTwiceIsNoChangeAndClosesWithoutAsking) {
    openSettings();
    tap("btnViberation");
    EXPECT_TRUE(settings().checkChangeSetting());
    tap("btnViberation");
    EXPECT_FALSE(settings().checkChangeSetting());
    // The cabinet look is compared with the rest: a stored look the working
    // copy does not hold is a change.
    db.exec("UPDATE D_Setting SET BackGroundDesign = 2 WHERE Idx = 1");
    // checkChangeSetting has to compare with the row as it is stored now, since here only the
    // database changes between the calls. Storing the old value again makes the two equal.
    EXPECT_TRUE(settings().checkChangeSetting());
    db.exec("UPDATE D_Setting SET BackGroundDesign = 1 WHERE Idx = 1");
    EXPECT_FALSE(settings().checkChangeSetting());

    tap("btnCloseThis");

    EXPECT_FALSE(shown("pnlMenu"));
    EXPECT_EQ(dialogOnScreen(), 0);
}

TEST_F(SettingMenu, UnsavedChangesAskFirstAndTheFrameCloseWaits) {
    openSettings();
    tap("btnSoundEffect");

    // The frame's close neither closes nor asks while there are unsaved changes; btnCloseThis is
    // the one that opens the question.
    component<MenuController>("pnlMenu").tapClose();
    EXPECT_TRUE(shown("pnlMenu"));
    EXPECT_EQ(dialogOnScreen(), 0);

    tap("btnCloseThis");
    EXPECT_TRUE(shown("pnlMenu"));
    EXPECT_EQ(dialogOnScreen(), static_cast<int>(Alert::SETTING_KAKUNIN));

    tap("btnDialogB1");
    EXPECT_FALSE(shown("pnlMenu"));
    EXPECT_EQ(stored("SoundEffect"), 1);
}

TEST_F(SettingMenu, SavingWritesEveryFieldAndAppliesTheSoundSwitch) {
    db.exec("UPDATE M_Service SET OpenFlg = 1 WHERE ServiceNo = 6 AND ServiceSubNo = 1;");
    openSettings();
    EXPECT_EQ(app().audio().musicName(), "bgm_title");
    EXPECT_TRUE(shown("objTapScreenPlaySetting"));
    tap("btnSoundEffect");
    tap("btnTapScreenPlay");
    tap("btnLampDesignUp");

    tap("btnChangeToClose");

    EXPECT_FALSE(shown("pnlMenu"));
    EXPECT_EQ(stored("SoundEffect"), 0);
    EXPECT_EQ(stored("TapScreenPlay"), 1);
    EXPECT_EQ(stored("LampDesign"), 2);
    EXPECT_FALSE(services().audio.playBgmFlg);
    EXPECT_FALSE(services().audio.playSeFlg);
    // The title music playing when the sound was switched off fades away.
    frames(80);
    EXPECT_FALSE(app().audio().isMusicPlaying());

    // Switching the sound on again has to bring back the title music, which the fade has stopped
    // by now.
    tap("btnMenuSetting");
    tap("btnSoundEffect");
    tap("btnChangeToClose");
    EXPECT_EQ(app().audio().musicName(), "bgm_title");
}

TEST_F(SettingMenu, TheLookRowAppearsOnceALookIsBought) {
    openSettings();
    EXPECT_FALSE(shown("objBackGroundDesignSetting"));
    tap("btnCloseThis");
    // The look is bought while the page is closed, so the row can appear only if its visibility is
    // worked out anew at the next opening.
    db.exec("UPDATE M_Service SET OpenFlg = 1 WHERE ServiceType = 10 AND ServiceSubNo = 1;");

    tap("btnMenuSetting");

    EXPECT_TRUE(shown("objBackGroundDesignSetting"));
    EXPECT_EQ(test::pictureOf(&node("imgBackGroundDesign")), "Images/Reel/ReelFrame");
}

// Only owned looks are offered, in the line's order, the standard one first;
// the choice is saved with the other settings.
TEST_F(SettingMenu, LooksStepThroughTheOwnedOnesAndAreSaved) {
    db.exec("UPDATE M_Service SET OpenFlg = 1 WHERE ServiceType = 10 AND ServiceSubNo IN (1, 3);");
    openSettings();
    test::LogCapture log;
    const auto shownLook = [this] { return test::pictureOf(&node("imgBackGroundDesign")); };

    std::vector<std::string> seen;
    // ServiceSubNo 1 and 3 open looks 2 and 4. Up goes from 1 to 2, then past the unowned 3 to 4;
    // the third tap tries 5 and is refused; down skips 3 again and ends at 2.
    for (const char* button : {"btnBackGroundDesignUp", "btnBackGroundDesignUp",
                               "btnBackGroundDesignUp", "btnBackGroundDesignDown"}) {
        tap(button);
        seen.push_back(shownLook());
    }

    EXPECT_EQ(seen,
              (std::vector<std::string>{"Images/Looks/2/ReelFrame", "Images/Looks/4/ReelFrame",
                                        "Images/Looks/4/ReelFrame", "Images/Looks/2/ReelFrame"}));
    EXPECT_TRUE(log.contains("5 には変更できません"));
    EXPECT_TRUE(settings().checkChangeSetting());
    tap("btnChangeToClose");
    EXPECT_EQ(stored("BackGroundDesign"), 2);
    tap("btnMenuSetting");
    EXPECT_EQ(shownLook(), "Images/Looks/2/ReelFrame");
    tap("btnBackGroundDesignDown");
    // Look 1 needs no purchase and is the lower end, so the second tap down stays there.
    tap("btnBackGroundDesignDown");
    EXPECT_EQ(settings().currentSetting()->BackGroundDesign, 1);
    EXPECT_EQ(shownLook(), "Images/Reel/ReelFrame");
}

TEST_F(SettingMenu, DroppedChangesAreForgottenAtTheNextOpening) {
    openSettings();
    tap("btnSoundEffect");
    tap("btnNotChangeToClose");
    EXPECT_FALSE(shown("pnlMenu"));

    tap("btnMenuSetting");

    EXPECT_EQ(settings().currentSetting()->SoundEffect, 1);
    EXPECT_FALSE(settings().checkChangeSetting());
}

// A finger on a slider at a fraction of its width, moved to another, lifted.
class VolumeSliders : public SettingMenu {
  protected:
    // Turns a fraction of the slider's width into a point on its middle line, in world
    // coordinates: 0 is the left edge and 1 the right.
    engine::Vec2 at(const std::string& slider, float fraction) {
        const engine::LayoutRect track = engine::worldRect(node(slider));
        return {track.left + (track.right - track.left) * fraction, (track.top + track.bottom) / 2};
    }
    // Press, move and release each get a frame of their own. The music volume is noted before the
    // release, which is how a test can tell that it follows the finger and does not wait for the
    // lift. Equal from and to make a press without movement.
    void drag(const std::string& slider, float from, float to) {
        app().input().pointerDown(at(slider, from));
        frames(1);
        app().input().pointerMove(at(slider, to));
        frames(1);
        heardWhileHeld = services().audio.bgmVolume();
        app().input().pointerUp(at(slider, to));
        frames(1);
    }
    // Reads the preferences and hides the stored() of SettingMenu, which reads D_Setting. Volumes
    // lie between 0 and 1, so -1 means that nothing was stored under the key.
    float stored(const char* key) { return app().preferences().getFloat(key, -1.0f); }
    float heardWhileHeld = -1.0f;
};

TEST_F(VolumeSliders, AreHeardAtOnceAndStoredWithTheSettings) {
    openSettings();
    drag("sldBGMVolume", 0.9f, 0.25f);
    EXPECT_NEAR(heardWhileHeld, 0.25f, 0.01f) << "the music follows the finger";
    // Forgets the effects recorded so far, so that only the sample of this slider's release is
    // counted.
    effects.clear();
    drag("sldSEVolume", 0.5f, 0.5f);
    EXPECT_NEAR(services().audio.seVolume(), 0.5f, 0.01f);
    EXPECT_EQ(effects, std::vector<std::string>{"se_main"}) << "one sample at the release";
    EXPECT_EQ(stored(AudioManager::BGM_VOLUME_KEY), -1.0f) << "nothing stored before saving";
    EXPECT_TRUE(settings().checkChangeSetting());

    tap("btnChangeToClose");

    EXPECT_NEAR(stored(AudioManager::BGM_VOLUME_KEY), 0.25f, 0.01f);
    EXPECT_NEAR(stored(AudioManager::SE_VOLUME_KEY), 0.5f, 0.01f);
    tap("btnMenuSetting");
    EXPECT_NEAR(settings().bgmVolume(), 0.25f, 0.01f);
    EXPECT_FALSE(settings().checkChangeSetting());
}

// With the focus on a slider, left and right move it a tenth at a time,
// each step heard and sampled as a release is, and saved like a drag.
TEST_F(VolumeSliders, LeftAndRightStepTheSliderWithTheFocus) {
    openSettings();
    const auto press = [this](SDL_Keycode key) {
        app().input().keyDown(key);
        app().input().keyUp(key);
        frames(1);
    };
    for (SDL_Keycode key : {SDLK_DOWN, SDLK_DOWN, SDLK_DOWN}) {
        press(key);
    }
    // The presses below act on whatever has the focus, so the test stops here if three steps down
    // do not reach the slider.
    ASSERT_EQ(app().input().focusedControl(), &node("sldBGMVolume"));
    press(SDLK_RIGHT);
    EXPECT_FLOAT_EQ(services().audio.bgmVolume(), 1.0f) << "already at the end";
    for (int i = 0; i < 3; ++i) {
        press(SDLK_LEFT);
    }
    EXPECT_NEAR(services().audio.bgmVolume(), 0.7f, 0.001f);
    EXPECT_EQ(app().input().focusedControl(), &node("sldBGMVolume")) << "left did not move on";
    // A press at a quarter puts the volume between two steps, at 0.25. The next step right lands
    // on 0.3 and not 0.35, and two steps left then give 0.2 and 0.1.
    drag("sldSEVolume", 0.25f, 0.25f);
    // The drag hid the ring and forgot the focus: keys start again at the top.
    for (SDL_Keycode key : {SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_DOWN}) {
        press(key);
    }
    ASSERT_EQ(app().input().focusedControl(), &node("sldSEVolume"));
    effects.clear();
    press(SDLK_RIGHT);
    EXPECT_NEAR(services().audio.seVolume(), 0.3f, 0.001f) << "to the next step, not past it";
    press(SDLK_LEFT);
    press(SDLK_LEFT);
    EXPECT_NEAR(services().audio.seVolume(), 0.1f, 0.001f);
    EXPECT_EQ(effects, (std::vector<std::string>{"se_main", "se_main", "se_main"}));

    tap("btnChangeToClose");

    EXPECT_NEAR(stored(AudioManager::BGM_VOLUME_KEY), 0.7f, 0.001f);
    EXPECT_NEAR(stored(AudioManager::SE_VOLUME_KEY), 0.1f, 0.001f);
}

TEST_F(VolumeSliders, DroppedVolumesGoBackToTheStoredOnes) {
    openSettings();
    drag("sldBGMVolume", 0.1f, 0.0f);
    drag("sldSEVolume", 0.3f, 0.3f);
    EXPECT_NEAR(services().audio.bgmVolume(), 0.0f, 0.01f);

    tap("btnNotChangeToClose");

    // With nothing stored, both volumes return to 1.0, and dropping them leaves the effects key
    // unwritten.
    EXPECT_FLOAT_EQ(services().audio.bgmVolume(), 1.0f);
    EXPECT_FLOAT_EQ(services().audio.seVolume(), 1.0f);
    EXPECT_EQ(stored(AudioManager::SE_VOLUME_KEY), -1.0f);
}

}  // namespace
}  // namespace lumora::game
