// What a new play and a game write lands in one transaction: a refused
// write (standing in for a kill at that statement) leaves the file as it was
// before the save, never half of it, and the next save writes all of it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "PlaySceneFixture.h"
#include "dbaccess/SharedConnection.h"

namespace lumora::test {
namespace {

using KOYAKU = GlobalData::KOYAKU;
using BONUS = GlobalData::BONUS;

// The play before: its graph and its two bonuses, settled long ago but
// never cleared (no saved play is left).
constexpr const char* kOldPlay =
    "INSERT INTO D_SlumpGraph VALUES (100, -80, 0, 420), (200, 240, 1, 740), (300, 90, 2, 590);"
    "INSERT INTO D_BonusHistory VALUES (1, 1, 80), (2, 2, 120);";

std::string refusal(const std::string& when) {
    return "CREATE TRIGGER refuse " + when + " BEGIN SELECT RAISE(ABORT, 'disk full'); END;";
}

// The saved play's games, the rows of the play before, and the missions of
// the first play (1) and of the first bonus (6).
std::string newPlayState(const TestDatabase& db) {
    const auto count = [&db](const std::string& sql) { return std::to_string(db.scalar(sql)); };
    return "play " + count("SELECT count(*) FROM D_Game WHERE Idx = 2") + ", old graph " +
           count("SELECT count(*) FROM D_SlumpGraph WHERE GameCount >= 100") + ", old bonuses " +
           count("SELECT count(*) FROM D_BonusHistory WHERE GameCount >= 80") + ", missions " +
           count("SELECT group_concat(AchievementNo) FROM D_Achievement");
}

void closeSaveFailedDialog(PlayScene& play) {
    ASSERT_TRUE(play.visible("objDialog")) << "the player is told the save failed";
    EXPECT_EQ(play.global().mAlertEntity.AlertType,
              static_cast<int>(MAlertAccess::ALERT_TYPE_ENUM::SAVE_FAILED));
    play.tap("btnDialogA1");
    play.advance(0.3);
}

TEST(PlayWritesTogether, ANewPlayItsClearedRowsAndItsMissionLandTogether) {
    for (const char* refused : {"BEFORE INSERT ON D_Achievement", "BEFORE DELETE ON D_SlumpGraph",
                                "BEFORE DELETE ON D_BonusHistory", "BEFORE INSERT ON D_Game"}) {
        SCOPED_TRACE(refused);
        PlayScene play({.seedSql = std::string(kOldPlay) + refusal(refused)});
        // A kill now would find the player's file as before the new play: no
        // play to continue, so the next start is a new play that completes
        // "the first play" again.
        EXPECT_EQ(newPlayState(play.db()), "play 0, old graph 3, old bonuses 2, missions 0");
        EXPECT_TRUE(play.local().dBonusHistory.empty());

        play.db().exec("DROP TRIGGER refuse;");
        ASSERT_TRUE(play.waitUntilReady());
        closeSaveFailedDialog(play);
        play.forceRole(KOYAKU::NONE);
        play.playGame();
        EXPECT_EQ(newPlayState(play.db()), "play 1, old graph 0, old bonuses 0, missions 1");
        EXPECT_EQ(play.db().scalar("SELECT count(*) FROM D_SlumpGraph"), 1);
    }
}

// "The first bonus" completes on a total of exactly one: lost once the bonus
// is saved without it.
TEST(PlayWritesTogether, ABonusAndTheMissionItCompletesAreSavedTogether) {
    enum class Next { GAME, SETTLEMENT };
    for (const Next next : {Next::GAME, Next::SETTLEMENT}) {
        SCOPED_TRACE(next == Next::GAME ? "then a game" : "then the settlement");
        PlayScene play;
        ASSERT_TRUE(play.waitUntilReady());
        const std::string bonusState =
            "SELECT (SELECT BigBonusCount FROM D_Game WHERE Idx = 2) || ' big, mission ' ||"
            " (SELECT count(*) FROM D_Achievement WHERE AchievementNo = 6)";
        play.forceRole(KOYAKU::BONUS_BIG);
        play.playGame();
        ASSERT_EQ(play.local().compBonus, BONUS::BIG);
        play.advance(2.6);
        play.db().exec(refusal("BEFORE INSERT ON D_Achievement"));
        for (int press = 0; press < 4; ++press) {  // the spin and its three stops
            play.press();
            play.frames(1);
            play.release();
            play.frames(1);
        }
        EXPECT_EQ(play.db().scalarText(bonusState), "0 big, mission 0")
            << "neither the bonus nor its mission, so a kill now replays the bonus";
        EXPECT_EQ(play.local().dGameEntity.BigBonusCount, 1);

        play.db().exec("DROP TRIGGER refuse;");
        ASSERT_TRUE(play.waitUntilReady(12.0));
        closeSaveFailedDialog(play);
        if (next == Next::GAME) {
            play.forceRole(KOYAKU::NONE);
            play.playGame();
            EXPECT_EQ(play.db().scalarText(bonusState), "1 big, mission 1");
        } else {
            play.manager().showResult();
            EXPECT_TRUE(play.visible("pnlResult"));
            EXPECT_EQ(play.db().scalar("SELECT count(*) FROM D_Game WHERE Idx = 2"), 0);
            EXPECT_EQ(
                play.db().scalar("SELECT CompleteFlg FROM M_Achievement WHERE AchievementNo = 6"),
                1)
                << "the settlement writes the mission no save could, merged with it";
        }
    }
}

// No write of a play runs on its own, where a kill could land part of a
// change: a new play, its games and their missions, a video's extra games
// and the settlement each write inside a transaction.
TEST(PlayWritesTogether, NoWriteOfAPlayOrItsSettlementRunsOutsideATransaction) {
    const std::uint64_t before = SharedConnection::loneWriteCount();
    PlayScene play;
    ASSERT_TRUE(play.waitUntilReady());
    for (const KOYAKU role : {KOYAKU::NONE, KOYAKU::BELL, KOYAKU::REPLAY, KOYAKU::CHERRY}) {
        play.forceRole(role);
        play.playGame();
    }
    play.services().global.compMovieAd = true;
    play.advance(1.0);
    play.manager().showResult();
    play.advance(5.0);

    ASSERT_TRUE(play.visible("pnlResult"));
    EXPECT_EQ(play.db().scalar("SELECT count(*) FROM D_Game WHERE Idx = 2"), 0);
    EXPECT_EQ(SharedConnection::loneWriteCount(), before);
}

}  // namespace
}  // namespace lumora::test
