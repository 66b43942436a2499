// A rewarded video watched at the title: the high-setting points it costs,
// the count of videos watched and the mission that count completes are
// written together, so a refused write can neither take the points without
// counting the video nor count it for free.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "TitleSceneFixture.h"
#include "dbaccess/SharedConnection.h"
#include "global/GlobalData.h"
#include "support/LogCapture.h"

namespace lumora::game::testing {
namespace {

struct Refusal {
    const char* name;
    const char* trigger;  // empty: nothing refused
    const char* after;
};

class TitleVideoReward : public TitleSceneFixture, public ::testing::WithParamInterface<Refusal> {
  protected:
    // Points, videos counted, the first video mission done, its pending copy.
    std::string state() {
        std::string text;
        for (const char* sql : {"SELECT SetteiHighPoint FROM D_Game WHERE Idx = 1",
                                "SELECT ViewAdMovieCount FROM D_History WHERE Idx = 1",
                                "SELECT CompleteFlg FROM M_Achievement WHERE AchievementNo = 40",
                                "SELECT COUNT(*) FROM D_Achievement WHERE AchievementNo = 40"}) {
            text += (text.empty() ? "" : " ") + std::to_string(db.scalar(sql));
        }
        return text;
    }
};

TEST_P(TitleVideoReward, ThePointsTheCountAndTheMissionLandTogether) {
    const Refusal& refusal = GetParam();
    db.exec(seedGold(0) +
            "UPDATE D_Game SET SetteiHighPoint = 150 WHERE Idx = 1;"
            "UPDATE D_History SET ViewAdMovieCount = 0;");
    if (*refusal.trigger != '\0') {
        db.exec(std::string("CREATE TRIGGER refuse ") + refusal.trigger +
                " BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
    }
    const std::uint64_t lone = SharedConnection::loneWriteCount();
    startTitle();
    test::LogCapture log;
    services().global.compMovieAd = true;
    frames(2);
    EXPECT_EQ(SharedConnection::loneWriteCount(), lone) << "every write in a transaction";

    EXPECT_EQ(state(), refusal.after);
    EXPECT_TRUE(services().global.isSetteiHighByMovieAdReward);
    EXPECT_EQ(log.contains("disk full"), *refusal.trigger != '\0');
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, TitleVideoReward,
    ::testing::Values(Refusal{"NothingRefused", "", "50 1 1 1"},
                      Refusal{"TheCount", "BEFORE UPDATE ON D_History", "150 0 0 0"},
                      Refusal{"TheMission", "BEFORE UPDATE ON M_Achievement", "150 0 0 0"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace lumora::game::testing
