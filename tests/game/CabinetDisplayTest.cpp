/*
 * Runs whole play scenes and compares the cabinet's nodes with the settings and calls that shape
 * them: lamp, reels, look, screen button, plate, header and footer, and dialogs. Choices that must
 * hold from the start are written by SQL before the scene is built, so those cases build a new
 * scene for each value; the rest is changed on a running scene through its cabinet. The dialog
 * tests share a fixture that gives each test its own scene, and step frames where a dialog's fade
 * has to finish before it is judged.
 */
#include <gtest/gtest.h>

#include "PlaySceneFixture.h"
#include "PlayScenePictures.h"
#include "dbaccess/access/MAlertAccess.h"

namespace lumora::test {
namespace {

using ALERT = MAlertAccess::ALERT_TYPE_ENUM;

// The assignments are pasted in as they stand, and the closing semicolon lets the result follow
// another statement in one seed.
std::string settingSql(const std::string& assignments) {
    return "UPDATE D_Setting SET " + assignments + " WHERE Idx = 1;";
}

TEST(CabinetLamp, EachLightingSoundsAndVibratesAndClearingIsSilent) {
    PlayScene play;
    const int before = play.countSound("se_peka");
    play.cabinet().lightOnPeka(true);
    // Lit again without clearing in between: a lamp already on must still sound and vibrate.
    play.cabinet().lightOnPeka(true);
    play.cabinet().lightOnPeka(false);
    play.frames(1);
    EXPECT_EQ(play.countSound("se_peka"), before + 2);
    EXPECT_EQ(play.vibrations(), 2);
    EXPECT_FALSE(play.local().lightOnPekaNow);
}

TEST(CabinetLamp, VibrationSwitchedOffNeverVibrates) {
    PlayScene play({.seedSql = settingSql("Viberation = 0")});
    play.cabinet().lightOnPeka(true);
    play.frames(1);
    // The sound is still expected, so the setting silences the vibration alone.
    EXPECT_EQ(play.countSound("se_peka"), 1);
    EXPECT_EQ(play.vibrations(), 0);
}

TEST(CabinetLamp, LampDesignChoosesThePicturesFromTheStart) {
    // Design 3 lies past the last numbered picture and is expected to fall back to picture 0.
    const std::pair<int, const char*> cases[] = {{0, "Images/Peka/LampOff_0"},
                                                 {1, "Images/Peka/LampOff_1"},
                                                 {2, "Images/Peka/LampOff_2"},
                                                 {3, "Images/Peka/LampOff_0"}};
    for (const auto& [design, offPicture] : cases) {
        SCOPED_TRACE("design " + std::to_string(design));
        PlayScene play({.seedSql = settingSql("LampDesign = " + std::to_string(design))});
        EXPECT_EQ(pictureOf(&play.node("imgPekaLamp")), offPicture);
        play.cabinet().lightOnPeka(true);
        std::string lit = offPicture;
        // Swaps the three letters of Off, so Images/Peka/LampOff_1 becomes Images/Peka/LampOn_1.
        lit.replace(lit.find("Off"), 3, "On");
        EXPECT_EQ(pictureOf(&play.node("imgPekaLamp")), lit);
    }
}

TEST(CabinetReels, OnlyColourTwoMakesAllSixReelBackgroundsBlack) {
    PlayScene play;
    const char* backgrounds[] = {"imgReelL",     "imgReelC",     "imgReelR",
                                 "imgSpinReelL", "imgSpinReelC", "imgSpinReelR"};
    // Colour 3 comes after 2 on purpose: the backgrounds must turn white again, not just start out
    // white.
    for (const int colour : {0, 1, 2, 3}) {
        SCOPED_TRACE("colour " + std::to_string(colour));
        play.cabinet().setReelColor(colour);
        const engine::Color expected = colour == 2 ? engine::colors::black : engine::colors::white;
        for (const char* name : backgrounds) {
            EXPECT_EQ(play.node(name).color, expected) << name;
        }
    }
}

// The look chosen in the settings dresses the body, the reel plate and the
// frame from the start of the play; one the player does not own (a hand-
// edited or damaged setting) shows the standard cabinet.
TEST(CabinetLook, TheChosenLookDressesTheCabinetWhenOwned) {
    struct Case {
        const char* sql;
        const char* folder;
    };
    // Opens sub-numbers 1 and 2, which the cases below treat as designs 2 and 3. Design 4 would
    // need sub-number 3 and so stays unowned.
    const char* const buyTwoLooks =
        "UPDATE M_Service SET OpenFlg = 1 WHERE ServiceType = 10 AND ServiceSubNo <= 2;";
    const Case cases[] = {
        {"", ""},
        {"BackGroundDesign = 3", "Images/Looks/3/"},
        {"BackGroundDesign = 2", "Images/Looks/2/"},
        // Not bought: the third look of the line.
        {"BackGroundDesign = 4", ""},
        {"BackGroundDesign = 0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        // The empty case adds no setting statement and so checks the design the database starts
        // with.
        const std::string sql = std::string(buyTwoLooks) + (*c.sql ? settingSql(c.sql) : "");
        PlayScene play({.seedSql = sql});
        const std::string folder = c.folder;
        // The standard pictures lie in two folders, Cabinet and Reel, while a look keeps all of
        // its own in one. An empty folder therefore cannot simply serve as a prefix.
        EXPECT_EQ(pictureOf(&play.node("imgCabinetBody")),
                  folder.empty() ? "Images/Cabinet/Panel" : folder + "Panel");
        EXPECT_EQ(pictureOf(&play.node("imgReelBacking")),
                  folder.empty() ? "Images/Reel/ReelBacking" : folder + "ReelBacking");
        EXPECT_EQ(pictureOf(&play.node("imgReelFrame")),
                  folder.empty() ? "Images/Reel/ReelFrame" : folder + "ReelFrame");
        // Every look's pictures are among the assets.
        for (const char* name : {"imgCabinetBody", "imgReelBacking", "imgReelFrame"}) {
            EXPECT_TRUE(play.app().resources().hasPicture(pictureOf(&play.node(name)))) << name;
        }
    }
}

TEST(CabinetScreenButton, RemovedWithoutTheServiceShownWithIt) {
    {
        // Looked up with find, because the button has to be gone from the tree and not merely
        // hidden. The block ends this scene before the next one is built.
        PlayScene play({.seedSql = settingSql("TapScreenPlay = 0")});
        EXPECT_EQ(play.app().find("btnScreenStart"), nullptr);
    }
    PlayScene play({.seedSql = settingSql("TapScreenPlay = 1")});
    ASSERT_TRUE(play.waitUntilReady());
    EXPECT_TRUE(play.visible("btnScreenStart"));
    // A tap on free space plays a game.
    play.press("btnScreenStart");
    // Holds the press for one frame before letting go.
    play.frames(1);
    play.release("btnScreenStart");
    EXPECT_EQ(play.local().dGameEntity.TotalGameCount, 1);
}

TEST(CabinetPlate, ShownOnlyForASettingRaisedByVideo) {
    PlayScene plain;
    EXPECT_FALSE(plain.visible("imgHighModePlate"));
    PlayScene raised;
    // The plate is switched on directly here; no video is played.
    raised.cabinet().dispHighModePlate(true);
    EXPECT_TRUE(raised.visible("imgHighModePlate"));
}

// Header and footer shifts by the screen's shape, relative to 9:16.
TEST(CabinetBands, HeaderAndFooterMoveByAspectClass) {
    struct Case {
        int width, height;
        float headerShift, footerShift;
    };
    // Height over width is about 1.78, 1.33 and 2.22. On the wide screen both bands move outwards
    // to the edges, on the tall one both move inwards.
    const Case cases[] = {
        {540, 960, 0.0f, 0.0f}, {768, 1024, 75.0f, -125.0f}, {1080, 2400, -50.0f, 50.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        PlaySceneOptions options;
        options.width = c.width;
        options.height = c.height;
        PlayScene play(options);
        // Positions count from the canvas centre, upwards positive. At 9:16 the header sits 84 +
        // 75 = 159 units under the top and the footer 84 + 48 + 36 = 168 over the bottom. At
        // 768x1024 the shifts leave 159 - 75 = 84 and 168 - 125 = 43.
        const float half = play.node("Canvas").size.y * 0.5f;
        // Built 84 units under the top and over the bottom banner, then moved.
        EXPECT_FLOAT_EQ(play.node("pnlHeader").position.y, half - 84.0f - 75.0f + c.headerShift);
        EXPECT_FLOAT_EQ(play.node("pnlFotter").position.y,
                        -half + 84.0f + 48.0f + 36.0f + c.footerShift);
    }
}

// --- Dialogs ----------------------------------------------------------------------

class CabinetDialog : public ::testing::Test {
  protected:
    // Read from the table itself, so a row added there is tested without a change here.
    std::vector<MAlertEntity> rows() {
        return MAlertAccess().selectData(MAlertAccess::M_ALERT_SELECT_ALL);
    }
    PlayScene play;
};

// Every alert of the table builds its dialog: the right buttons with the
// row's labels, the text with its markers replaced; advertisement types show
// no dialog at all.
TEST_F(CabinetDialog, EveryAlertRowShowsItsDialog) {
    play.global().setReplacementText("AAA", "BBB", "CCC");
    for (const MAlertEntity& row : rows()) {
        SCOPED_TRACE("alert " + std::to_string(row.AlertType));
        // Takes away the previous row's dialog; otherwise an advertisement row, which must show
        // none, would be judged by what the row before it left standing.
        play.cabinet().hiddenDialog();
        play.cabinet().dispDialog(static_cast<ALERT>(row.AlertType));
        play.frames(15);
        // Types from 97 up are the advertisements. They have no buttons or text to compare, so the
        // loop goes on to the next row.
        const bool isAd = row.AlertType >= 97;
        if (isAd) {
            EXPECT_FALSE(play.visible("objDialog"));
            continue;
        }
        ASSERT_TRUE(play.visible("objDialog"));
        EXPECT_FLOAT_EQ(play.node("objDialog").groupAlpha, 1.0f);
        EXPECT_EQ(play.global().mAlertEntity.AlertType, row.AlertType);
        // Layout 1 shows group A, 2 group B and 3 the close button. Comparing all three for each
        // row also proves that the other two are hidden.
        EXPECT_EQ(play.visible("objDialogButtonA"), row.ButtonLayout == 1);
        EXPECT_EQ(play.visible("objDialogButtonB"), row.ButtonLayout == 2);
        EXPECT_EQ(play.visible("btnDialogClose"), row.ButtonLayout == 3);
        if (row.ButtonLayout == 1) {
            // A label that is null in the table is expected as empty text.
            EXPECT_EQ(play.text("txtBtnDialogA1"), row.ButtonA_Text.value_or(""));
        }
        if (row.ButtonLayout == 2) {
            EXPECT_EQ(play.text("txtBtnDialogB1"), row.ButtonA_Text.value_or(""));
            EXPECT_EQ(play.text("txtBtnDialogB2"), row.ButtonB_Text.value_or(""));
        }
        const std::string shown = play.text("txtDialog");
        // No marker may be left in any row's text, but AAA is required only where the table's text
        // contains x1.
        EXPECT_EQ(shown.find("x1"), std::string::npos);
        if (row.AlertText.value_or("").find("x1") != std::string::npos) {
            EXPECT_NE(shown.find("AAA"), std::string::npos);
        }
    }
}

TEST_F(CabinetDialog, ReplacementTextsStayForALaterDialog) {
    play.global().setReplacementText("42", "", "");
    play.cabinet().dispDialog(ALERT::ADD_AUTO_GAME_COUNT);
    // Shown twice, since the first dialog must not use up the replacement text.
    play.cabinet().dispDialog(ALERT::ADD_AUTO_GAME_COUNT);
    EXPECT_NE(play.text("txtDialog").find("42"), std::string::npos);
    EXPECT_EQ(play.global().strReplacementX1, "42");
}

TEST_F(CabinetDialog, AlertWithoutARowShowsNothing) {
    play.cabinet().dispDialog(ALERT::SEISAN_KAKUNIN);
    play.frames(15);
    play.cabinet().hiddenDialog();
    // No row has type 55. The dialog before it is hidden first, so an alpha of 0 shows that
    // nothing new opened, and the stored alert must still be the earlier one.
    play.cabinet().dispDialog(static_cast<ALERT>(55));
    play.frames(15);
    EXPECT_FLOAT_EQ(play.node("objDialog").groupAlpha, 0.0f);
    EXPECT_EQ(play.global().mAlertEntity.AlertType, static_cast<int>(ALERT::SEISAN_KAKUNIN));
}

TEST_F(CabinetDialog, VideoAlertsStartTheVideoForMoreGames) {
    play.frames(30);
    // Starts from another type, so that ADD_GAME_COUNT below can only come from showing the alert.
    play.global().viewMovieAdType = GlobalData::MOVIE_AD_TYPE::SETTEI_TO_HIGH;
    play.cabinet().dispDialog(ALERT::AD_MOVIE_TITLE);
    EXPECT_EQ(play.global().viewMovieAdType, GlobalData::MOVIE_AD_TYPE::ADD_GAME_COUNT);
    EXPECT_NE(play.app().find("objRewardedAd"), nullptr);
    EXPECT_FALSE(play.visible("objDialog"));
}

TEST_F(CabinetDialog, SettleQuestionAnswersOnlyWithItsTwoButtons) {
    ASSERT_TRUE(play.waitUntilReady());
    play.tap("btnExit");
    ASSERT_TRUE(play.visible("objDialog"));
    // Calls the handler directly, since this question is answered with the B buttons. An answer
    // from the wrong group has to leave the dialog open.
    play.taps().tapDialogA1();
    EXPECT_TRUE(play.visible("objDialog")) << "A1 does not answer this alert";
    play.tap("btnDialogB1");
    EXPECT_FALSE(play.visible("objDialog"));
    // B1 declines: the dialog closes and the play is not settled.
    EXPECT_FALSE(play.visible("pnlResult"));
}

}  // namespace
}  // namespace lumora::test
