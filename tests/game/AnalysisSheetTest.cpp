// The analysis sheet's expected medals per 1000 games agree with the
// machine's own play over a long run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "PlaySceneFixture.h"
#include "base/GameRandom.h"
#include "sim/Simulator.h"

namespace lumora::test {
namespace {

TEST(AnalysisSheet, ExpectedMedalsPerThousandGamesMatchTheMachinesPlay) {
    PlayScene play;
    ASSERT_TRUE(play.waitUntilReady());
    play.taps().tapKaiseki();
    play.frames(1);
    for (int s = 1; s <= 6; ++s) {
        SCOPED_TRACE(s);
        const std::string shown = play.text("txtKaisekiExpect" + std::to_string(s));
        ASSERT_EQ(shown.substr(shown.size() - 3), "枚");
        const int sheet = std::atoi(shown.c_str());
        gameRandom().seed(static_cast<std::uint64_t>(s));
        sim::MachineSimulator machine(static_cast<GlobalData::SETTEI>(s));
        machine.play(20'000'000);
        const sim::MachineFigures& f = machine.figures();
        const double played = 1000.0 * static_cast<double>(f.medalsOut - f.medalsIn) /
                              static_cast<double>(f.games + f.bonusSpins);
        // The standard deviation of 20 million games' mean is about 5 medals.
        EXPECT_NEAR(sheet, played, 15.0) << shown;
    }
}

}  // namespace
}  // namespace lumora::test
