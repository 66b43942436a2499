// The simulator against the odds tables: payout rates and bonus rates of every
// setting, the exact accounting of a run, the setting draw and the JSON lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <numeric>
#include <string>
#include <vector>

#include "base/GameRandom.h"
#include "main/MainDataController.h"
#include "main/PlayCycle.h"
#include "sim/CyclePlayer.h"
#include "sim/Simulator.h"
#include "support/TestDatabase.h"

namespace lumora {
namespace {

using KOYAKU = GlobalData::KOYAKU;
using SETTEI = GlobalData::SETTEI;
using Range = MainDataController::koyaku_range;
using sim::MachineFigures;
using sim::MachineSimulator;

constexpr std::int64_t kGames = 3000000;

// The keys of a JSON object in the order they were written.
std::vector<std::string> keysOf(const nlohmann::ordered_json& object) {
    // ordered_json keeps the order in which keys were parsed, while plain nlohmann::json sorts
    // them by name, which would hide a changed order.
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) {
        keys.push_back(key);
    }
    return keys;
}

// Accepts settings 1 to 6, unchecked: 0 or 7 would index outside the array. The result refers to a
// table inside the controller, so it must not be used after the controller is gone.
const Range& widthsOf(const MainDataController& controller, int settei) {
    const std::array<const Range*, 6> tables = {
        &controller.settei_1_koyakuRange, &controller.settei_2_koyakuRange,
        &controller.settei_3_koyakuRange, &controller.settei_4_koyakuRange,
        &controller.settei_5_koyakuRange, &controller.settei_6_koyakuRange};
    return *tables[static_cast<std::size_t>(settei - 1)];
}

// Long-run figures per normal game, worked out from the band widths: every
// game but one after a replay bets 3, every bonus adds a bonus spin that bets
// 3, and each band pays its role.
struct Odds {
    double big;
    double reg;
    double payoutRate;
};

// Works out what one normal game costs and returns on average, with any bonus spin it leads to
// counted in. Dividing the two gives the payout rate; above 1 the player gains. Band widths are
// divided by a double so that no share is cut to zero.
Odds oddsOf(const Range& w) {
    const double all = MainDataController::KOYAKU_DRAW_RANGE;
    const double big = (w.cherry_bb + w.bonus_bb) / all;
    const double reg = (w.cherry_rb + w.bonus_rb) / all;
    const double in = 3 * (1 - w.rep / all) + 3 * (big + reg);
    // A cherry pays its 2 medals whether or not a bonus comes with it, hence three bands in one
    // term. At setting 1, with a big every 287.4 games and a reg every 455.1, the bonuses alone
    // return 325 / 287.4 + 104 / 455.1, about 1.36 medals a game.
    const double out = (7.0 * w.budo + 10.0 * w.pierrot + 14.0 * w.bell +
                        2.0 * (w.cherry + w.cherry_rb + w.cherry_bb)) /
                           all +
                       325 * big + 104 * reg;
    return {big, reg, out / in};
}

TEST(SimulatorOdds, WidthTablesGiveTheMachinesPublishedPayoutRates) {
    LocalData local;
    GlobalData globalData;
    const MainDataController controller(local, globalData);
    const double published[6] = {0.967, 0.977, 1.000, 1.025, 1.049, 1.077};
    for (int settei = 1; settei <= 6; ++settei) {
        // The tolerance is half of the last published digit: 0.967 accepts whatever rounds to it,
        // from 0.9665 to 0.9675. The same goes for the 0.05 around 287.4 and 455.1.
        EXPECT_NEAR(oddsOf(widthsOf(controller, settei)).payoutRate, published[settei - 1], 0.0005)
            << "settei " << settei;
    }
    const Odds first = oddsOf(widthsOf(controller, 1));
    EXPECT_NEAR(1 / first.big, 287.4, 0.05);
    EXPECT_NEAR(1 / first.reg, 455.1, 0.05);
}

TEST(SimulatorOdds, EverySettingPlaysToItsOdds) {
    for (int settei = 1; settei <= 6; ++settei) {
        SCOPED_TRACE("settei " + std::to_string(settei));
        // The generator is shared by the process, so seeding it first makes each run repeatable,
        // whatever tests ran before.
        gameRandom().seed(1000 + settei);
        MachineSimulator simulator(static_cast<SETTEI>(settei));
        simulator.play(kGames);
        const MachineFigures& f = simulator.figures();
        const Odds odds = oddsOf(widthsOf(simulator.controller(), settei));

        EXPECT_EQ(f.settei, settei);
        EXPECT_EQ(f.games, kGames);
        EXPECT_NEAR(f.payoutRate(), odds.payoutRate, 0.018);
        // Bonus counts are compared as ratios. At setting 1 about 10,400 bigs are expected in
        // 3,000,000 games, whose random spread is near 1 percent, so 5 percent leaves room for
        // chance yet shows a wrong band.
        EXPECT_NEAR(static_cast<double>(f.big) / kGames / odds.big, 1.0, 0.05);
        EXPECT_NEAR(static_cast<double>(f.reg) / kGames / odds.reg, 1.0, 0.06);
    }
}

TEST(SimulatorOdds, EveryMedalAndBonusIsAccountedFor) {
    for (const int settei : {1, 6}) {
        gameRandom().seed(77);
        MachineSimulator simulator(static_cast<SETTEI>(settei));
        simulator.play(300000);
        simulator.play(12345);
        const MachineFigures& f = simulator.figures();

        EXPECT_EQ(f.games, 312345);
        const std::int64_t counted =
            std::accumulate(f.roles.begin(), f.roles.end(), std::int64_t{0});
        EXPECT_EQ(counted, f.games) << "one role per normal game";
        EXPECT_EQ(f.role(KOYAKU::BONUS_REG) + f.role(KOYAKU::BONUS_BIG), 0)
            << "no bonus is ever held through a normal game";
        EXPECT_EQ(f.bonusSpins, f.big + f.reg);
        // REACH stands for a bonus won without a cherry, of either kind. It does not tell which,
        // so the big and reg counts can each be bounded only from below by their cherry roles.
        EXPECT_EQ(f.big + f.reg,
                  f.role(KOYAKU::CHERRY_REG) + f.role(KOYAKU::CHERRY_BIG) + f.role(KOYAKU::REACH));
        EXPECT_GE(f.big, f.role(KOYAKU::CHERRY_BIG));
        EXPECT_GE(f.reg, f.role(KOYAKU::CHERRY_REG));
        EXPECT_EQ(f.medalsOut, 7 * f.role(KOYAKU::BUDO) + 10 * f.role(KOYAKU::PIERROT) +
                                   14 * f.role(KOYAKU::BELL) +
                                   2 * (f.role(KOYAKU::CHERRY) + f.role(KOYAKU::CHERRY_REG) +
                                        f.role(KOYAKU::CHERRY_BIG)) +
                                   325 * f.big + 104 * f.reg);
        // Each replay frees the next game, except a replay in the very last game.
        const std::int64_t betGames = f.games + f.bonusSpins - f.role(KOYAKU::REPLAY);
        // Example: 10 games, 1 bonus spin and 2 replays give betGames = 9 and 27 medals in. If the
        // tenth game was one of the replays, the game it frees has not been played, so 10 bets
        // were made and 30 medals went in.
        EXPECT_TRUE(f.medalsIn == 3 * betGames || f.medalsIn == 3 * (betGames + 1)) << f.medalsIn;
    }
}

TEST(Simulator, SameSeedSameFigures) {
    const auto run = [] {
        gameRandom().seed(5);
        MachineSimulator simulator(SETTEI::SETTEI_3);
        simulator.play(50000);
        return sim::toJson(simulator.figures());
    };
    EXPECT_EQ(run(), run());
}

// Figures recorded from an earlier build of the lottery, stops and payouts:
// any change to the draws they consume or to their outcome shows here.
TEST(Simulator, SeededRunsKeepTheirRecordedFigures) {
    struct Recorded {
        int settei;
        const char* json;
    };
    // Each record obeys the accounting above. For setting 1, 100000 games + 530 spins - 13689
    // replays leaves 86841 bets of 3, which is 260523 medals in, and 239589 / 260523 gives
    // 0.919646.
    const Recorded recorded[] = {
        {1,
         R"({"settei":1,"games":100000,"bonus_spins":530,"medals_in":260523,"medals_out":239589,"payout_rate":0.919646,"big":305,"reg":225,"roles":{"NONE":67309,"REPLAY":13689,"BUDO":15572,"PIERROT":89,"BELL":102,"CHERRY":2709,"CHERRY_REG":75,"CHERRY_BIG":87,"REACH":368}})"},
        {2,
         R"({"settei":2,"games":100000,"bonus_spins":556,"medals_in":260805,"medals_out":252928,"payout_rate":0.969797,"big":354,"reg":202,"roles":{"NONE":67321,"REPLAY":13621,"BUDO":15540,"PIERROT":92,"BELL":90,"CHERRY":2780,"CHERRY_REG":68,"CHERRY_BIG":107,"REACH":381}})"},
        {3,
         R"({"settei":3,"games":100000,"bonus_spins":611,"medals_in":260334,"medals_out":251330,"payout_rate":0.965414,"big":332,"reg":279,"roles":{"NONE":67409,"REPLAY":13833,"BUDO":15192,"PIERROT":104,"BELL":81,"CHERRY":2770,"CHERRY_REG":86,"CHERRY_BIG":92,"REACH":433}})"},
        {4,
         R"({"settei":4,"games":100000,"bonus_spins":672,"medals_in":261204,"medals_out":266226,"payout_rate":1.019226,"big":358,"reg":314,"roles":{"NONE":67139,"REPLAY":13604,"BUDO":15542,"PIERROT":92,"BELL":100,"CHERRY":2851,"CHERRY_REG":88,"CHERRY_BIG":114,"REACH":470}})"},
        {5,
         R"({"settei":5,"games":100000,"bonus_spins":740,"medals_in":260622,"medals_out":271129,"payout_rate":1.040315,"big":360,"reg":380,"roles":{"NONE":67269,"REPLAY":13866,"BUDO":15181,"PIERROT":103,"BELL":100,"CHERRY":2741,"CHERRY_REG":107,"CHERRY_BIG":108,"REACH":525}})"},
        {6,
         R"({"settei":6,"games":100000,"bonus_spins":760,"medals_in":261201,"medals_out":284845,"payout_rate":1.090520,"big":381,"reg":379,"roles":{"NONE":66321,"REPLAY":13693,"BUDO":16194,"PIERROT":81,"BELL":92,"CHERRY":2859,"CHERRY_REG":112,"CHERRY_BIG":103,"REACH":545}})"},
    };
    for (const Recorded& run : recorded) {
        gameRandom().seed(static_cast<std::uint64_t>(40 + run.settei));
        MachineSimulator simulator(static_cast<SETTEI>(run.settei));
        simulator.play(100000);
        // Both sides are parsed, so key order and the way numbers are written do not matter:
        // 1.090520 equals 1.09052.
        EXPECT_EQ(nlohmann::json::parse(sim::toJson(simulator.figures())),
                  nlohmann::json::parse(run.json))
            << "settei " << run.settei;
    }
}

// The games through the play cycle the play scene runs (its press, release,
// timers and bonus spin with every record they keep), for a player past the
// first three plays whose won bonus is lined up at once.
MachineFigures playThroughCycle(SETTEI settei, std::int64_t games) {
    GlobalData globalData;
    LocalData local;
    MainDataController controller(local, globalData);
    controller.setSavingEnabled(false);
    local.dHistoryEntity.PlayGameCount = 4;
    DGameEntity& game = local.dGameEntity;
    game.Settei = static_cast<int>(settei);
    // 1 << 30 is 1,073,741,824: far more medals and games than a run here can use up, and only
    // half the 32-bit limit, which leaves room for winnings.
    game.CurrentMedal = 1 << 30;
    game.RemainingGameCount = 1 << 30;
    // The controller's band table is chosen here, apart from the setting stored in the game row
    // above; both must name the same setting.
    controller.setKoyakuRange(settei);
    PlayCycle cycle(local, controller);
    sim::CyclePlayer player(cycle);
    player.begin(true);
    MachineFigures f;
    f.settei = static_cast<int>(settei);
    f.games = games;
    for (std::int64_t i = 0; i < games; ++i) {
        EXPECT_TRUE(player.press());
        // Taken between press and finish, this adds one role for each normal game; bonus spins are
        // counted separately, from the history, after the loop.
        ++f.roles[static_cast<std::size_t>(local.compKoyaku)];
        player.finish();
    }
    // An idle cycle shows that the last game was carried through, so its payout and bonus are in
    // the counters read below.
    EXPECT_EQ(cycle.state(), PlayCycle::State::IDLE);
    f.bonusSpins = static_cast<std::int64_t>(local.dBonusHistory.size());
    f.medalsIn = game.MedalInCount;
    f.medalsOut = game.MedalOutCount;
    f.big = game.BigBonusCount;
    f.reg = game.RegBonusCount;
    return f;
}

// The fast simulator plays the same games as the play cycle, leaves the
// generator where the cycle does, and carries a replay over from one run to
// the next (runs of 1 to 17 games, so that many end on a replay), over many
// seeds.
TEST(Simulator, PlaysTheGamesThePlaySceneWouldPlay) {
    constexpr std::int64_t kCompared = 40000;
    for (int run = 0; run < 24; ++run) {
        const int settei = run % 6 + 1;
        SCOPED_TRACE("settei " + std::to_string(settei) + " run " + std::to_string(run));
        const auto seed = static_cast<std::uint64_t>(900 + run * 7919);
        gameRandom().seed(seed);
        const MachineFigures scene = playThroughCycle(static_cast<SETTEI>(settei), kCompared);
        const GameRandom sceneAfter = gameRandom();

        gameRandom().seed(seed);
        MachineSimulator simulator(static_cast<SETTEI>(settei));
        // Run lengths go 1, 2, up to 17 and then back to 1, since 17 % 17 + 1 = 1. min() cuts the
        // last run so that exactly 40000 games are played.
        for (std::int64_t played = 0, length = 1; played < kCompared; length = length % 17 + 1) {
            const std::int64_t games = std::min(length, kCompared - played);
            simulator.play(games);
            played += games;
        }
        EXPECT_TRUE(simulator.figures() == scene) << sim::toJson(simulator.figures()) << "\n"
                                                  << sim::toJson(scene);
        // Drawing from copies leaves the shared generator alone. Two equal draws in a row show
        // that both ways of playing left it at the same point.
        GameRandom a = sceneAfter;
        GameRandom b = gameRandom();
        EXPECT_TRUE(a.next() == b.next() && a.next() == b.next()) << "the generator moved apart";
    }
}

TEST(Simulator, PlaysWithoutTouchingTheDatabase) {
    const test::TestDatabase db;
    gameRandom().seed(9);
    MachineSimulator simulator(SETTEI::SETTEI_6);
    simulator.play(20000);
    EXPECT_FALSE(std::filesystem::exists(db.workingPath()));
}

TEST(Simulator, PrintsItsFiguresAsOneJsonLine) {
    MachineFigures f;
    f.settei = 2;
    f.games = 1000000000;
    f.bonusSpins = 5;
    f.medalsIn = 3000000000LL;
    f.medalsOut = 2900000001LL;
    f.big = 3;
    f.reg = 2;
    // All eleven slots are filled, with 80 and 90 in slots 8 and 9; the expected roles below lack
    // those two values, so the output must leave these slots out.
    for (int role = 0; role <= 10; ++role) {
        f.roles[static_cast<std::size_t>(role)] = role * 10;
    }
    const std::string line = sim::toJson(f);
    EXPECT_EQ(line.find('\n'), std::string::npos) << "one line";
    const auto json = nlohmann::ordered_json::parse(line);
    EXPECT_EQ(keysOf(json),
              (std::vector<std::string>{"settei", "games", "bonus_spins", "medals_in", "medals_out",
                                        "payout_rate", "big", "reg", "roles"}));
    EXPECT_EQ(json["settei"], 2);
    EXPECT_EQ(json["games"], 1000000000);
    EXPECT_EQ(json["bonus_spins"], 5);
    EXPECT_EQ(json["big"], 3);
    EXPECT_EQ(json["reg"], 2);
    EXPECT_EQ(json["medals_in"], 3000000000LL) << "past 32 bits";
    EXPECT_EQ(json["medals_out"], 2900000001LL);
    EXPECT_DOUBLE_EQ(json["payout_rate"].get<double>(), 0.966667) << "rounded to six decimals";
    EXPECT_EQ(json["roles"], nlohmann::ordered_json::parse(
                                 R"({"NONE":0,"REPLAY":10,"BUDO":20,"PIERROT":30,"BELL":40,)"
                                 R"("CHERRY":50,"CHERRY_REG":60,"CHERRY_BIG":70,"REACH":100})"))
        << "every reported role, in the lottery's order";
}

TEST(SettingDraw, FollowsTheLevelsTable) {
    gameRandom().seed(31);
    const sim::SettingDrawFigures f = sim::drawSettings(5, false, 99900);
    EXPECT_EQ(f.level, 5);
    EXPECT_FALSE(f.video);
    EXPECT_EQ(f.plays, 99900);
    EXPECT_EQ(std::accumulate(f.settei.begin(), f.settei.end(), std::int64_t{0}), 99900);
    EXPECT_EQ(f.settei[0] + f.settei[1], 0);
    // Widths 150, 300, 300, 250 of the 999 draws.
    const double shares[4] = {150, 300, 300, 249};
    // The widths add up to 1000, one more than the 999 draws, so the last band gets 249. Settings
    // 3 to 6 sit at indexes 2 to 5; setting 3 should take 150 / 999, about 15,000 of the 99,900
    // plays.
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(f.settei[static_cast<std::size_t>(i + 2)] / 99900.0, shares[i] / 999, 0.01)
            << "settei " << i + 3;
    }
}

TEST(SettingDraw, AfterAVideoTheGuaranteeComesFromTheShop) {
    const test::TestDatabase db;
    // The shop is cut down to two rows, with the values 5 and 6 and a 1 and a 0 in the last
    // column. After a video, settings 1 to 4 must then never come up, though level 1 is asked for,
    // and 5 must take about half of the plays.
    db.exec(
        "DELETE FROM M_Service;"
        "INSERT INTO M_Service VALUES (4,1,4,0,5,100,1);"
        "INSERT INTO M_Service VALUES (4,2,4,0,6,200,0);");
    gameRandom().seed(32);
    const sim::SettingDrawFigures f = sim::drawSettings(1, true, 2000);
    EXPECT_TRUE(f.video);
    EXPECT_EQ(f.settei[0] + f.settei[1] + f.settei[2] + f.settei[3], 0);
    EXPECT_NEAR(f.settei[4] / 2000.0, 0.5, 0.05);
    const auto json = nlohmann::ordered_json::parse(sim::toJson(f));
    EXPECT_EQ(keysOf(json), (std::vector<std::string>{"level", "video", "plays", "settei"}));
    EXPECT_EQ(json["level"], 1);
    EXPECT_EQ(json["video"], true);
    EXPECT_EQ(json["plays"], 2000);
    EXPECT_EQ(keysOf(json["settei"]), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    // The array counts from 0 and the JSON keys from "1", so index 4 is read back under "5".
    for (std::size_t i = 0; i < f.settei.size(); ++i) {
        EXPECT_EQ(json["settei"][std::to_string(i + 1)], f.settei[i]) << "settei " << i + 1;
    }
}

}  // namespace
}  // namespace lumora
