#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include "BannerCheck.h"
#include "PlaySceneFixture.h"
#include "engine/Letterbox.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "play/layout/MainLayout.h"

namespace lumora::test {
namespace {

struct ScreenCase {
    int width;
    int height;
    bool hasBanners;
};

std::string nameOf(const ScreenCase& c) {
    return std::to_string(c.width) + "x" + std::to_string(c.height);
}

class SceneLayout : public ::testing::TestWithParam<ScreenCase> {
  protected:
    static PlaySceneOptions optionsFor(const ScreenCase& c) {
        PlaySceneOptions options;
        options.width = c.width;
        options.height = c.height;
        return options;
    }
};

engine::LayoutRect rectOf(PlayScene& play, std::string_view name) {
    return engine::worldRect(play.node(name));
}

// Nothing of the machine is cut off by the screen's edge or hidden under the
// banners, and its three bands do not overlap.
void expectBandsFit(PlayScene& play, const ScreenCase& c) {
    const float half = play.node("Canvas").size.y * 0.5f;
    const float reserved = c.hasBanners ? 84.0f : 0.0f;
    const engine::LayoutRect header = rectOf(play, "imgHeaderPanel");
    const engine::LayoutRect cabinet = rectOf(play, "imgCabinetBody");
    const engine::LayoutRect footer = rectOf(play, "imgFotterPanel");
    EXPECT_LE(header.top, half - reserved);
    EXPECT_GE(footer.bottom, -half + reserved);
    EXPECT_LE(cabinet.top, header.bottom);
    EXPECT_GE(cabinet.bottom, footer.top);
    for (const char* name :
         {"imgHeaderPanel", "imgCabinetBody", "imgFotterPanel", "imgReelFrame", "btnStart",
          "imgStartButtonBase", "imgPekaLamp", "imgCreditPanel", "btnExit", "btnKaiseki", "btnData",
          "btnShare", "btnAutoPlay", "imgAutoPlayCount", "objBonusHistory"}) {
        const engine::LayoutRect r = rectOf(play, name);
        EXPECT_GE(r.left, -270.0f) << name;
        EXPECT_LE(r.right, 270.0f) << name;
        EXPECT_GE(r.bottom, -half + reserved) << name;
        EXPECT_LE(r.top, half - reserved) << name;
    }
    play.manager().showResult();
    const engine::LayoutRect result = rectOf(play, "imgResultFrame");
    EXPECT_GE(result.bottom, -half + reserved);
    EXPECT_LE(result.top, half - reserved);
}

// The bands meet: the header's plate reaches the top banner (the screen's
// top where none is kept) and the footer's the bottom one, the cabinet's
// body fills the room between them but for the same narrow gap on every
// shape and is as wide as they are, and the hall behind covers the screen,
// so no strip of the clear colour or of a picture laid out for another shape
// shows between them.
void expectBandsMeet(PlayScene& play, const ScreenCase& c) {
    const float half = play.node("Canvas").size.y * 0.5f;
    const float edge = half - (c.hasBanners ? 84.0f : 0.0f);
    const engine::LayoutRect header = rectOf(play, "imgHeaderPanel");
    const engine::LayoutRect cabinet = rectOf(play, "imgCabinetBody");
    const engine::LayoutRect footer = rectOf(play, "imgFotterPanel");
    constexpr float kSlack = 0.5f;
    EXPECT_NEAR(header.top, edge, kSlack);
    EXPECT_NEAR(footer.bottom, -edge, kSlack);
    EXPECT_NEAR(header.bottom - cabinet.top, game::layout::kBandGap, kSlack);
    EXPECT_NEAR(cabinet.bottom - footer.top, game::layout::kBandGap, kSlack);
    for (const engine::LayoutRect& band : {header, cabinet, footer}) {
        EXPECT_NEAR(band.right - band.left, game::layout::kBodyWidth, kSlack);
    }
    const engine::LayoutRect hall = rectOf(play, "imgBackground");
    EXPECT_LE(hall.left, -270.0f);
    EXPECT_GE(hall.right, 270.0f);
    EXPECT_LE(hall.bottom, -half);
    EXPECT_GE(hall.top, half);
}

engine::LayoutRect unionOf(PlayScene& play, std::initializer_list<std::string_view> names) {
    engine::LayoutRect all = rectOf(play, *names.begin());
    for (const std::string_view name : names) {
        const engine::LayoutRect r = rectOf(play, name);
        all = {std::min(all.left, r.left), std::min(all.bottom, r.bottom),
               std::max(all.right, r.right), std::max(all.top, r.top)};
    }
    return all;
}

// The height a tall screen has to spare is shared out: no plate shows a wide
// empty strip above or below what it holds, nor the cabinet between its reels
// and its controls, and the strips are alike, so each band's content sits
// centred in its plate. The reels' backing reaches the body's edges however
// the cabinet is scaled.
void expectSpareHeightShared(PlayScene& play) {
    const engine::LayoutRect header = rectOf(play, "imgHeaderPanel");
    const engine::LayoutRect counters =
        unionOf(play, {"imgCounterPanel", "objBonusHistory", "imgSideCounterPanel"});
    const engine::LayoutRect body = rectOf(play, "imgCabinetBody");
    const engine::LayoutRect reels = rectOf(play, "imgReelFrame");
    // The high-mode plate is hidden until the mode is won; its room is kept.
    const engine::LayoutRect controls =
        unionOf(play, {"imgCreditPanel", "imgPekaLamp", "imgHighModePlate", "imgStartButtonBase"});
    const engine::LayoutRect footer = rectOf(play, "imgFotterPanel");
    const engine::LayoutRect buttons =
        unionOf(play, {"btnExit", "btnKaiseki", "btnData", "btnShare", "btnAutoPlay"});
    const std::pair<const char*, float> strips[] = {
        {"above the counters", header.top - counters.top},
        {"below the counters", counters.bottom - header.bottom},
        {"above the reels", body.top - reels.top},
        {"between the reels and the controls", reels.bottom - controls.top},
        {"below the controls", controls.bottom - body.bottom},
        {"above the footer's buttons", footer.top - buttons.top},
        {"below the footer's buttons", buttons.bottom - footer.bottom},
    };
    constexpr float kMaxStrip = 40.0f;
    for (const auto& [where, height] : strips) {
        EXPECT_GE(height, 0.0f) << where;
        EXPECT_LE(height, kMaxStrip) << where;
        EXPECT_NEAR(height, strips[0].second, 1.0f) << where;
    }
    const engine::LayoutRect backing = rectOf(play, "imgReelBacking");
    EXPECT_NEAR(backing.left, body.left, 0.5f);
    EXPECT_NEAR(backing.right, body.right, 0.5f);
}

// The banners are shown exactly on the shapes whose layout keeps room for
// them, whatever shape the play started in, and no control that is shown
// lies under one, where a tap would open the ad instead.
void expectBannersMatchLayout(PlayScene& play, const ScreenCase& c) {
    play.advance(0.5);  // a banner loads a moment after it is asked for
    EXPECT_EQ(play.global().adHidden, !c.hasBanners);
    EXPECT_EQ(bannersShown(play.app()).size(), c.hasBanners ? 2u : 0u);
    EXPECT_EQ(controlsUnderBanners(play.app(), play.node("Canvas")), std::vector<std::string>{});
}

// The start button and the footer's buttons answer where they are drawn once
// the bands have moved.
void expectControlsAnswerWhereDrawn(PlayScene& play, const ScreenCase& c) {
    expectBannersMatchLayout(play, c);
    ASSERT_TRUE(play.waitUntilReady());
    play.playGame();
    EXPECT_EQ(play.local().dGameEntity.TotalGameCount, 1);
    play.tap("btnData");
    EXPECT_TRUE(play.visible("pnlData"));
}

// Every text shown in the play scene and on its result (shown by the
// caller), the cabinet's and the result frame's scaled with them, is drawn at
// least 11 units tall.
void expectTextsLegible(PlayScene& play) {
    const auto walk = [](const engine::Node& node, const auto& self) -> void {
        if (!node.activeInHierarchy()) {
            return;
        }
        if (node.label && !node.label->text.empty()) {
            EXPECT_GE(node.label->fontSize * engine::worldTransformOf(node).scale.y,
                      game::layout::kMinTextHeight - 0.01f)
                << node.name();
        }
        for (std::size_t i = 0; i < node.childCount(); ++i) {
            self(node.child(i), self);
        }
    };
    walk(play.node("Canvas"), walk);
    EXPECT_TRUE(play.visible("txtCaptionCredit"));
    EXPECT_TRUE(play.visible("txtGraphEndGame"));
}

TEST_P(SceneLayout, BandsFitBetweenTheBannersWithoutOverlapping) {
    PlayScene play(optionsFor(GetParam()));
    expectBandsFit(play, GetParam());
}

TEST_P(SceneLayout, BandsMeetWithoutSeams) {
    PlayScene play(optionsFor(GetParam()));
    expectBandsMeet(play, GetParam());
}

TEST_P(SceneLayout, SpareHeightIsSharedBetweenTheBands) {
    PlayScene play(optionsFor(GetParam()));
    expectSpareHeightShared(play);
}

TEST_P(SceneLayout, TextsAreLegibleAtTheBandsScale) {
    PlayScene play(optionsFor(GetParam()));
    ASSERT_TRUE(play.waitUntilReady());
    play.manager().showResult();
    expectTextsLegible(play);
}

TEST_P(SceneLayout, ControlsAnswerWhereTheyAreDrawn) {
    PlayScene play(optionsFor(GetParam()));
    expectControlsAnswerWhereDrawn(play, GetParam());
}

// The first lamp's help stands in the cabinet beside the start button, clear
// of the reels (their pay line included), the counters and the button, and
// is as legible as every other text, on every shape.
TEST_P(SceneLayout, FirstLampHelpFitsBesideTheStartButton) {
    PlayScene play(optionsFor(GetParam()));
    ASSERT_TRUE(play.waitUntilReady());
    play.forceRole(GlobalData::KOYAKU::BONUS_REG);
    play.press();
    play.frames(1);
    play.release();
    play.frames(1);
    ASSERT_TRUE(play.visible("objLampHelp"));
    const engine::LayoutRect help = rectOf(play, "objLampHelp");
    const engine::LayoutRect body = rectOf(play, "imgCabinetBody");
    EXPECT_GE(help.left, body.left);
    EXPECT_LE(help.right, body.right);
    EXPECT_GE(help.bottom, body.bottom);
    for (const char* name : {"imgReelFrame", "imgCreditPanel", "imgStartButtonBase"}) {
        const engine::LayoutRect other = rectOf(play, name);
        const bool apart = help.right <= other.left || other.right <= help.left ||
                           help.top <= other.bottom || other.top <= help.bottom;
        EXPECT_TRUE(apart) << name;
    }
    const engine::Node& text = play.node("txtLampHelp");
    EXPECT_GE(text.label->fontSize * engine::worldTransformOf(text).scale.y,
              game::layout::kMinTextHeight - 0.01f);
}

// A desktop window resized while the machine runs is fitted again.
TEST_P(SceneLayout, ResizedWindowIsFittedAgain) {
    const ScreenCase c = GetParam();
    PlayScene play(optionsFor(ScreenCase{540, 960, true}));
    const engine::Screen screen(c.width, c.height);
    // The banners' overlay is told as well, as the window's owner tells
    // every scene.
    play.app().persistent().notifyScreenResized(screen);
    play.scene().notifyScreenResized(screen);
    expectControlsAnswerWhereDrawn(play, c);
    expectBandsMeet(play, c);
    expectSpareHeightShared(play);
    // Checking the fit shows the result.
    expectBandsFit(play, c);
    expectTextsLegible(play);
}

// A name means one object: scripts and controllers find the first.
TEST_P(SceneLayout, EveryObjectNameIsUniqueExceptTheGaugeLights) {
    PlayScene play(optionsFor(GetParam()));
    std::map<std::string, int> counts;
    const auto walk = [&counts](const engine::Node& node, const auto& self) -> void {
        ++counts[node.name()];
        for (std::size_t i = 0; i < node.childCount(); ++i) {
            self(node.child(i), self);
        }
    };
    walk(play.scene().root(), walk);
    for (const auto& [name, count] : counts) {
        // Each history slot finds its ten lights by these names among its
        // own children.
        if (name.rfind("ImgHistoryGage_", 0) == 0) {
            EXPECT_EQ(count, 9) << name;
            continue;
        }
        EXPECT_EQ(count, 1) << name;
    }
    for (const char* name : {"Canvas",
                             "ObjMainManager",
                             "btnStart",
                             "btnAutoPlay",
                             "imgPekaLamp",
                             "imgStartButtonBase",
                             "imgHighModePlate",
                             "objKoyakuReel",
                             "imgKoyakuReelL_Base",
                             "imgKoyakuL",
                             "imgKoyakuL2",
                             "imgSpinReelL_Base",
                             "imgSpinReelR_Koyaku_23",
                             "txtBB",
                             "txtRB",
                             "txtGameCount",
                             "txtTotalGameCount",
                             "txtRange",
                             "txtRemainingGameCount",
                             "txtCurrentMedal",
                             "txtMedalDiff",
                             "txtPayOutNum",
                             "txtAutoPlay",
                             "objBudoCount",
                             "txtBudoCount",
                             "objBonusHistory",
                             "pnlResult",
                             "txtBigNum",
                             "txtRegNum",
                             "txtResultTotalGameCount",
                             "txtTotalRange",
                             "txtGetMedalNum",
                             "txtGetMedalNumDiff",
                             "txtLastResultNum",
                             "objOpenSettei",
                             "txtOpenSettei",
                             "txtChangeRate",
                             "txtHighModePoint",
                             "btnReturnTitle",
                             "objAchievement",
                             "txtAchievement",
                             "pnlHeader",
                             "pnlFotter",
                             "objDialog",
                             "txtDialog",
                             "btnDialogA1",
                             "btnDialogB1",
                             "btnDialogB2",
                             "objDebug",
                             "btnDebug01",
                             "btnDebug09",
                             "btnExit",
                             "btnKaiseki",
                             "btnShare"}) {
        EXPECT_EQ(counts[name], 1) << name;
    }
}

// The data window fits between the banners where they are shown: its close
// button answers a tap through the hit test on every shape, the banners
// included in what the tap may land on.
class DataWindowLayout : public SceneLayout {};

void expectDataWindowClosesBetweenBanners(PlayScene& play, const ScreenCase& c) {
    if (!play.visible("pnlData")) {
        ASSERT_TRUE(play.waitUntilReady());
        play.tap("btnData");
    }
    ASSERT_TRUE(play.visible("pnlData"));
    expectBannersMatchLayout(play, c);
    const float half = play.node("Canvas").size.y * 0.5f;
    const float reserved = c.hasBanners ? 84.0f : 0.0f;
    const engine::LayoutRect window = rectOf(play, "objDataWindow");
    EXPECT_LE(window.top, half - reserved);
    EXPECT_GE(window.bottom, -half + reserved);
    // The list keeps room for a few rows however short the window gets.
    EXPECT_GE(play.node("scrlDataList").size.y, 4.0f * 44.0f);
    play.tap("btnDataClose");
    EXPECT_FALSE(play.visible("pnlData"));
}

TEST_P(DataWindowLayout, CloseButtonAnswersBetweenTheBanners) {
    PlayScene play(optionsFor(GetParam()));
    expectDataWindowClosesBetweenBanners(play, GetParam());
}

// The window reshaped while the data panel is open.
TEST_P(DataWindowLayout, CloseButtonAnswersAfterAResize) {
    const ScreenCase c = GetParam();
    PlayScene play(optionsFor(ScreenCase{540, 960, true}));
    ASSERT_TRUE(play.waitUntilReady());
    play.tap("btnData");
    // As the window's owner tells the scenes: the game's box in the window.
    const engine::PixelRect box = engine::Letterbox(c.width, c.height).game();
    const engine::Screen screen(box.w, box.h);
    play.app().persistent().notifyScreenResized(screen);
    play.scene().notifyScreenResized(screen);
    expectDataWindowClosesBetweenBanners(play, c);
}

INSTANTIATE_TEST_SUITE_P(Screens, DataWindowLayout,
                         ::testing::Values(ScreenCase{540, 960, true}, ScreenCase{540, 724, true},
                                           ScreenCase{768, 1024, false},
                                           ScreenCase{1536, 2048, false},
                                           ScreenCase{1080, 2400, true},
                                           ScreenCase{1170, 2532, true},
                                           ScreenCase{1920, 1080, false}),
                         [](const auto& screen) { return nameOf(screen.param); });

// A mission's banner is a notice over the play and over the result it was
// earned in; a panel or dialog the player has open stays above it.
TEST(PlaySceneOrder, MissionBannerDrawsAboveTheResultAndUnderOpenPanels) {
    PlayScene play;
    const engine::Node& canvas = play.node("Canvas");
    const auto indexOf = [&canvas](std::string_view name) {
        for (std::size_t i = 0; i < canvas.childCount(); ++i) {
            if (canvas.child(i).name() == name) {
                return static_cast<int>(i);
            }
        }
        ADD_FAILURE() << name << " is not on the canvas";
        return -1;
    };
    const int banner = indexOf("objAchievement");
    EXPECT_GT(banner, indexOf("pnlResult"));
    EXPECT_LT(banner, indexOf("pnlData"));
    EXPECT_LT(banner, indexOf("objDialog"));
}

INSTANTIATE_TEST_SUITE_P(Screens, SceneLayout,
                         ::testing::Values(ScreenCase{540, 960, true}, ScreenCase{768, 1024, false},
                                           ScreenCase{1536, 2048, false},
                                           ScreenCase{1080, 2400, true},
                                           ScreenCase{1170, 2532, true},
                                           ScreenCase{540, 724, true}),
                         [](const auto& screen) { return nameOf(screen.param); });

}  // namespace
}  // namespace lumora::test
