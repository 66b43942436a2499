// The setting and role lottery: the bands of every setting, the held bonus,
// the debug switches, the favour rule, the bet and counters of a game, the
// 16th-game save and the setting draw of a new play.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "base/GameRandom.h"
#include "global/GlobalData.h"
#include "main/LocalData.h"
#include "main/MainDataController.h"
#include "support/LogCapture.h"
#include "support/TestDatabase.h"

namespace lumora {
namespace {

using KOYAKU = GlobalData::KOYAKU;
using BONUS = GlobalData::BONUS;
using SETTEI = GlobalData::SETTEI;
using test::LogCapture;
using test::TestDatabase;
using Range = MainDataController::koyaku_range;

// One set of game state with the controller working on it. Tests write to local and see the effect
// through controller, and the other way round, because both use the same object.
struct Machine {
    // Saving is off by default so that tests without a TestDatabase can play games.
    Machine() { controller.setSavingEnabled(false); }

    GlobalData global;
    LocalData local;
    // Declared last because members are built in declaration order and the controller is given the
    // two objects above it.
    MainDataController controller{local, global};
};

// Returns the width table of a setting, which must be 1 to 6 because it is turned into an index
// from 0 to 5 without a check. The reference points into the controller and lives no longer than
// it.
const Range& widthsOf(const MainDataController& controller, int settei) {
    const std::array<const Range*, 6> tables = {
        &controller.settei_1_koyakuRange, &controller.settei_2_koyakuRange,
        &controller.settei_3_koyakuRange, &controller.settei_4_koyakuRange,
        &controller.settei_5_koyakuRange, &controller.settei_6_koyakuRange};
    return *tables[static_cast<std::size_t>(settei - 1)];
}

// The order here is the order in which a draw tests the bands. The running sums and the index into
// kBandOutcomes both depend on it, so a field moved here must move there too.
std::array<int, 9> fieldsOf(const Range& r) {
    return {r.rep,       r.budo,      r.pierrot,  r.bell,    r.cherry,
            r.cherry_rb, r.cherry_bb, r.bonus_rb, r.bonus_bb};
}

// What lotKoyaku returns for each band with nothing held, and the bonus it holds then.
struct BandOutcome {
    KOYAKU role;
    BONUS held;
};
// Indexed by band in the order of fieldsOf. The last two bands both show REACH and differ only in
// the bonus they hold, so checking the role alone would not tell them apart.
constexpr BandOutcome kBandOutcomes[9] = {
    {KOYAKU::REPLAY, BONUS::NONE},    {KOYAKU::BUDO, BONUS::NONE},
    {KOYAKU::PIERROT, BONUS::NONE},   {KOYAKU::BELL, BONUS::NONE},
    {KOYAKU::CHERRY, BONUS::NONE},    {KOYAKU::CHERRY_REG, BONUS::REG},
    {KOYAKU::CHERRY_BIG, BONUS::BIG}, {KOYAKU::REACH, BONUS::REG},
    {KOYAKU::REACH, BONUS::BIG},
};

// Draws v with nothing held and reports the role and the bonus held afterwards.
BandOutcome drawFresh(Machine& machine, int v) {
    // A bonus left over from an earlier draw would change the role, so it is cleared first.
    machine.local.compBonus = BONUS::NONE;
    const KOYAKU role = machine.controller.lotKoyakuWithValue(v);
    return {role, machine.local.compBonus};
}

// Reports whether two generators are at the same place of their sequence.
bool samePlace(GameRandom a, GameRandom b) {
    return a.next() == b.next() && a.next() == b.next();
}

TEST(KoyakuRange, WidthTablesGiveTheSettingsTheirBonusOdds) {
    Machine machine;
    // Sum of the nine widths per setting, and the BIG and REG bands.
    struct Expected {
        int sum, big, reg;
    };
    // Draws run over 65536 values, so in setting 1 a BIG comes about once in 65536 / 228 = 287
    // games, and 65536 - 21412 = 44124 values are misses. In setting 6 BIG and REG are equally
    // likely.
    const Expected expected[6] = {{21412, 228, 144}, {21420, 232, 148}, {21448, 232, 188},
                                  {21464, 240, 204}, {21524, 240, 244}, {22028, 244, 244}};
    for (int settei = 1; settei <= 6; ++settei) {
        SCOPED_TRACE("settei " + std::to_string(settei));
        const Range& w = widthsOf(machine.controller, settei);
        int sum = 0;
        for (const int width : fieldsOf(w)) {
            sum += width;
        }
        EXPECT_EQ(sum, expected[settei - 1].sum);
        EXPECT_EQ(w.cherry_bb + w.bonus_bb, expected[settei - 1].big);
        EXPECT_EQ(w.cherry_rb + w.bonus_rb, expected[settei - 1].reg);
    }
}

// Each bound is the sum of all widths up to and including its band, which makes it the first value
// past the band. The replay width of 8980 is thus the first bound, and the last bound of setting 1
// is 21412.
TEST(KoyakuRange, CurrentTableHoldsTheRunningSumsOfTheSetting) {
    Machine machine;
    for (int settei = 1; settei <= 6; ++settei) {
        machine.controller.setKoyakuRange(static_cast<SETTEI>(settei));
        const auto widths = fieldsOf(widthsOf(machine.controller, settei));
        const auto bounds = fieldsOf(machine.controller.currentSetteiKoyakuRange);
        int sum = 0;
        for (std::size_t i = 0; i < widths.size(); ++i) {
            sum += widths[i];
            EXPECT_EQ(bounds[i], sum) << "settei " << settei << " field " << i;
        }
    }
}

TEST(KoyakuRange, SettingOutsideOneToSixMakesEveryDrawAMiss) {
    for (const int settei : {0, 7, -1}) {
        Machine machine;
        machine.controller.setKoyakuRange(static_cast<SETTEI>(settei));
        // In setting 1 these values would include replays (0, 1 and 8979) and the last BIG
        // (21411). With every bound at 0 no draw lies below one, so all of them miss.
        for (const int v : {0, 1, 8979, 21411, 65535}) {
            EXPECT_EQ(drawFresh(machine, v).role, KOYAKU::NONE) << settei << " v " << v;
        }
    }
}

TEST(LotKoyaku, EveryBandEdgeOfEverySetting) {
    Machine machine;
    for (int settei = 1; settei <= 6; ++settei) {
        SCOPED_TRACE("settei " + std::to_string(settei));
        machine.controller.setKoyakuRange(static_cast<SETTEI>(settei));

        // The replay band is the same in all six settings: 8979 is its last value and 8980 the
        // first of the next band.
        const BandOutcome replay = drawFresh(machine, 8979);
        EXPECT_EQ(replay.role, KOYAKU::REPLAY);
        EXPECT_EQ(drawFresh(machine, 8980).role, KOYAKU::BUDO);

        const auto bounds = fieldsOf(machine.controller.currentSetteiKoyakuRange);
        // Bands include their lower edge and exclude their bound. Each band is tested at its first
        // and last value, and its bound then becomes the lower edge of the next.
        int lower = 0;
        for (std::size_t band = 0; band < bounds.size(); ++band) {
            for (const int v : {lower, bounds[band] - 1}) {
                const BandOutcome got = drawFresh(machine, v);
                EXPECT_EQ(got.role, kBandOutcomes[band].role) << "band " << band << " v " << v;
                EXPECT_EQ(got.held, kBandOutcomes[band].held) << "band " << band << " v " << v;
            }
            lower = bounds[band];
        }
        const int sum = bounds.back();
        const BandOutcome lastBig = drawFresh(machine, sum - 1);
        EXPECT_EQ(lastBig.role, KOYAKU::REACH);
        EXPECT_EQ(lastBig.held, BONUS::BIG);
        // The first value past all bands and the highest possible draw must both miss and hold
        // nothing.
        for (const int v : {sum, 65535}) {
            const BandOutcome miss = drawFresh(machine, v);
            EXPECT_EQ(miss.role, KOYAKU::NONE) << v;
            EXPECT_EQ(miss.held, BONUS::NONE) << v;
        }
    }
}

// Bounds written straight into the current table, out of order and past the
// draws: a draw takes the first band whose bound lies above it, and the
// lottery follows the bounds as they are rewritten.
TEST(LotKoyaku, BoundsWrittenStraightAreReadInOrder) {
    Machine machine;
    Range& bounds = machine.controller.currentSetteiKoyakuRange;
    // For v = 100 the tests 100 < 100 and 100 < 50 fail and 100 < 300 holds, so the third band
    // wins. The second band can never be reached, as its bound of 50 lies below the first. For v =
    // 300 only the sixth bound, 70000, is higher.
    bounds = {100, 50, 300, 200, 300, 70000, 0, 0, 0};
    struct Case {
        int v;
        KOYAKU role;
    };
    const Case cases[] = {
        {0, KOYAKU::REPLAY},    {99, KOYAKU::REPLAY},        {100, KOYAKU::PIERROT},
        {299, KOYAKU::PIERROT}, {300, KOYAKU::CHERRY_REG},   {65535, KOYAKU::CHERRY_REG},
        {-5, KOYAKU::REPLAY},   {65536, KOYAKU::CHERRY_REG}, {70000, KOYAKU::NONE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(drawFresh(machine, c.v).role, c.role) << "v " << c.v;
    }
    // With the first bound at 10, a draw of 10 falls through to the second band (10 < 50). Once
    // that bound is 0 it falls through to the third.
    bounds.rep = 10;
    EXPECT_EQ(drawFresh(machine, 10).role, KOYAKU::BUDO);
    bounds.budo = 0;
    EXPECT_EQ(drawFresh(machine, 10).role, KOYAKU::PIERROT);
}

// One machine draws for itself while the other is handed the value predicted from a copy of the
// generator. Equal roles show that the value comes from the range 0 to 65535, and equal generator
// places show that nothing else was drawn.
TEST(LotKoyaku, DrawsOneValueBelow65536PerGame) {
    Machine drawn;
    Machine given;
    drawn.controller.setKoyakuRange(SETTEI::SETTEI_6);
    given.controller.setKoyakuRange(SETTEI::SETTEI_6);
    gameRandom().seed(11);
    for (int i = 0; i < 2000; ++i) {
        GameRandom shadow = gameRandom();
        const int v = shadow.range(0, 65536);
        // Both are cleared in every round, since a bonus held from the last round would hide the
        // drawn role.
        drawn.local.compBonus = BONUS::NONE;
        given.local.compBonus = BONUS::NONE;
        ASSERT_EQ(drawn.controller.lotKoyaku(false), given.controller.lotKoyakuWithValue(v));
        ASSERT_TRUE(samePlace(shadow, gameRandom())) << "a plain game draws exactly once";
    }
}

TEST(LotKoyaku, HeldBonusTurnsMissesAndBonusesIntoItselfAndBonusCherriesIntoCherries) {
    Machine machine;
    machine.controller.setKoyakuRange(SETTEI::SETTEI_1);
    const Range& b = machine.controller.currentSetteiKoyakuRange;
    struct Case {
        int v;
        KOYAKU whenRegHeld;
        KOYAKU whenBigHeld;
    };
    // A bound is the first value of the band after it. So b.cherry_bb is the first REG value,
    // b.bonus_rb the first BIG value and b.bonus_bb the first miss.
    const Case cases[] = {
        {b.bonus_bb, KOYAKU::BONUS_REG, KOYAKU::BONUS_BIG},   // miss
        {b.cherry_bb, KOYAKU::BONUS_REG, KOYAKU::BONUS_BIG},  // REG band
        {b.bonus_rb, KOYAKU::BONUS_REG, KOYAKU::BONUS_BIG},   // BIG band
        {b.cherry, KOYAKU::CHERRY, KOYAKU::CHERRY},           // cherry with REG
        {b.cherry_rb, KOYAKU::CHERRY, KOYAKU::CHERRY},        // cherry with BIG
        {b.bell, KOYAKU::CHERRY, KOYAKU::CHERRY},             // plain cherry
        {0, KOYAKU::REPLAY, KOYAKU::REPLAY},
        {b.rep, KOYAKU::BUDO, KOYAKU::BUDO},
        {b.budo, KOYAKU::PIERROT, KOYAKU::PIERROT},
        {b.pierrot, KOYAKU::BELL, KOYAKU::BELL},
    };
    for (const Case& c : cases) {
        for (const BONUS held : {BONUS::REG, BONUS::BIG}) {
            // Set directly and not through drawFresh, which would clear the held bonus before
            // drawing.
            machine.local.compBonus = held;
            const KOYAKU expected = held == BONUS::REG ? c.whenRegHeld : c.whenBigHeld;
            EXPECT_EQ(machine.controller.lotKoyakuWithValue(c.v), expected) << "v " << c.v;
            EXPECT_EQ(machine.local.compBonus, held) << "the held bonus never changes";
        }
    }
}

TEST(LotKoyaku, NoBonusSwitchSuppressesEveryBonusRoleWithALogLine) {
    Machine machine;
    machine.controller.setKoyakuRange(SETTEI::SETTEI_1);
    machine.local.debug_noBonus = true;
    const Range& b = machine.controller.currentSetteiKoyakuRange;
    LogCapture log;
    // These are the first values of the four bands that carry a bonus. With the switch on, even a
    // cherry with a bonus becomes a plain miss and not a cherry.
    for (const int v : {b.cherry, b.cherry_rb, b.cherry_bb, b.bonus_rb}) {
        EXPECT_EQ(drawFresh(machine, v).role, KOYAKU::NONE) << v;
        EXPECT_EQ(machine.local.compBonus, BONUS::NONE);
    }
    EXPECT_EQ(log.lines.size(), 4u);
    EXPECT_TRUE(log.contains("ボナを強制的に無効化しました"));
    // Roles without a bonus pass the switch unchanged and add no log line, so the count stays at
    // 4.
    EXPECT_EQ(drawFresh(machine, b.bell).role, KOYAKU::CHERRY);
    EXPECT_EQ(drawFresh(machine, 0).role, KOYAKU::REPLAY);
    EXPECT_EQ(log.lines.size(), 4u);
}

// A miss with the debug switch and the favour rule armed, predicted draw by
// draw from a copy of the generator.
TEST(LotKoyaku, MissDrawsTheDebugBonusThenTheFavourRuleInThatOrder) {
    Machine machine;
    machine.controller.setKoyakuRange(SETTEI::SETTEI_1);
    const int miss = machine.controller.currentSetteiKoyakuRange.bonus_bb;
    // 64 is the first game count at which the favour rule draws, so every miss below can trigger
    // it.
    machine.local.dGameEntity.TotalGameCount = 64;
    gameRandom().seed(2024);
    int favourFired = 0;
    int debugFired = 0;
    for (int i = 0; i < 4000; ++i) {
        // The debug switch is on in every second round, which covers the favour rule both alone
        // and after a debug bonus. The rule itself is armed again each time because firing disarms
        // it.
        machine.local.debug_bonusHigh = i % 2 == 0;
        machine.local.yuguNow = true;
        GameRandom shadow = gameRandom();
        KOYAKU expected = KOYAKU::NONE;
        BONUS expectedHeld = BONUS::NONE;
        // The switch is tested before the draw, so with the switch off no number is used. The
        // first draw decides whether a bonus comes at all, the second which one. A changed order
        // or an extra draw would shift every later prediction.
        if (machine.local.debug_bonusHigh && shadow.range(0, 2) == 0) {
            expectedHeld = shadow.range(0, 2) == 1 ? BONUS::BIG : BONUS::REG;
            expected = KOYAKU::REACH;
            ++debugFired;
        }
        // This roll takes place even when the debug bonus has just fired, and if it succeeds its
        // choice replaces the debug one. A miss therefore uses between one and four draws.
        const bool fires = shadow.range(0, 32) == 0;
        if (fires) {
            expectedHeld = shadow.range(0, 100) >= 50 ? BONUS::BIG : BONUS::REG;
            expected = KOYAKU::REACH;
            ++favourFired;
        }
        const BandOutcome got = drawFresh(machine, miss);
        ASSERT_EQ(got.role, expected) << i;
        ASSERT_EQ(got.held, expectedHeld) << i;
        ASSERT_EQ(machine.local.yuguNow, !fires) << "firing disarms the rule";
        ASSERT_TRUE(samePlace(shadow, gameRandom())) << i;
    }
    // On average 4000 / 32 = 125 favour bonuses and 2000 / 2 = 1000 debug bonuses are expected.
    // The limits lie far below and only make sure that both branches were really exercised.
    EXPECT_GT(favourFired, 60);
    EXPECT_GT(debugFired, 400);
}

TEST(LotKoyaku, FavourRuleWaitsForTheSixtyFourthGameAndOnlyTurnsMisses) {
    Machine machine;
    machine.controller.setKoyakuRange(SETTEI::SETTEI_1);
    const Range& b = machine.controller.currentSetteiKoyakuRange;
    machine.local.yuguNow = true;
    gameRandom().seed(5);
    struct Case {
        int totalGames;
        int v;
    };
    // Before game 64 nothing is drawn; a hit is never touched.
    for (const Case c : {Case{63, b.bonus_bb}, Case{0, 65535}, Case{64, 0}, Case{200, b.bell}}) {
        const GameRandom before = gameRandom();
        machine.local.dGameEntity.TotalGameCount = c.totalGames;
        drawFresh(machine, c.v);
        EXPECT_TRUE(samePlace(before, gameRandom())) << c.totalGames << " " << c.v;
        EXPECT_TRUE(machine.local.yuguNow);
    }
}

// --- spin and bonusSpin ------------------------------------------------------

// Settings outside 1 to 6 leave every bound at 0: every game a miss.
void makeEveryGameAMiss(Machine& machine) {
    machine.controller.setKoyakuRange(SETTEI::SETTEI_NONE);
}

// Only what the bet takes counts as medals in: fewer than 3 are all taken.
TEST(Spin, BetTakesThreeMedalsNeverBelowZeroAndAReplayGameTakesNone) {
    struct Case {
        bool replayPending;
        int medals;
        int medalsAfter;
        int medalsIn;
    };
    // A bet takes the smaller of 3 and the medals left: with 2 medals it takes 2 and leaves 0.
    // After a replay it takes nothing, whatever the count.
    const Case cases[] = {{false, 10, 7, 3}, {false, 3, 0, 3},  {false, 2, 0, 2},
                          {false, 0, 0, 0},  {true, 10, 10, 0}, {true, 0, 0, 0}};
    for (const bool bonusSpin : {false, true}) {
        for (const Case& c : cases) {
            Machine machine;
            makeEveryGameAMiss(machine);
            machine.local.isRepGame = c.replayPending;
            // With a BIG held, a miss becomes the bonus role in spin too, so both kinds of spin
            // end on the same role and can share the expectations.
            machine.local.compBonus = BONUS::BIG;
            machine.local.dGameEntity.CurrentMedal = c.medals;
            machine.local.dGameEntity.MedalInCount = 100;
            bonusSpin ? machine.controller.bonusSpin() : machine.controller.spin();
            EXPECT_EQ(machine.local.dGameEntity.CurrentMedal, c.medalsAfter);
            EXPECT_EQ(machine.local.dGameEntity.MedalInCount, 100 + c.medalsIn);
            // The displayed count is taken after the bet, and the pending replay is used up by
            // this game.
            EXPECT_EQ(machine.local.payOutBeforeDispNum, c.medalsAfter);
            EXPECT_FALSE(machine.local.isRepGame);
        }
    }
}

TEST(Spin, CountsTheGameAndRaisesTheLongestRunWithoutBonus) {
    for (const bool bonusSpin : {false, true}) {
        Machine machine;
        makeEveryGameAMiss(machine);
        machine.local.compBonus = BONUS::REG;
        DGameEntity& game = machine.local.dGameEntity;
        game.GameStartCount = 5;
        game.RemainingGameCount = 10;
        game.TotalGameCount = 20;
        // The run and its maximum start equal, so one more game must raise both to 41. The second
        // game then takes a run of 3 to 4, which must leave the maximum alone.
        game.BonusAfterGameCount = 40;
        game.NoBonusGameCurrentMax = 40;
        bonusSpin ? machine.controller.bonusSpin() : machine.controller.spin();
        EXPECT_EQ(game.GameStartCount, 6);
        EXPECT_EQ(game.RemainingGameCount, 9);
        EXPECT_EQ(game.TotalGameCount, 21);
        EXPECT_EQ(game.BonusAfterGameCount, 41);
        EXPECT_EQ(game.NoBonusGameCurrentMax, 41);
        game.BonusAfterGameCount = 3;
        bonusSpin ? machine.controller.bonusSpin() : machine.controller.spin();
        EXPECT_EQ(game.NoBonusGameCurrentMax, 41) << "a shorter run keeps the maximum";
        game.RemainingGameCount = 0;
        bonusSpin ? machine.controller.bonusSpin() : machine.controller.spin();
        EXPECT_EQ(game.RemainingGameCount, 0) << "no game count below none";
    }
}

TEST(Spin, StoresTheRoleCountsItAndChoosesItsSymbols) {
    Machine machine;
    makeEveryGameAMiss(machine);
    // A held BIG and a sure miss give the bonus role without relying on the generator, and its
    // three stops must show the same symbol.
    machine.local.compBonus = BONUS::BIG;
    machine.controller.spin();
    EXPECT_EQ(machine.local.compKoyaku, KOYAKU::BONUS_BIG);
    EXPECT_EQ(machine.local.dGameEntity.LastStopL, machine.local.dGameEntity.LastStopC);
    EXPECT_EQ(machine.local.dGameEntity.LastStopC, machine.local.dGameEntity.LastStopR);

    machine.controller.setKoyakuRange(SETTEI::SETTEI_1);
    gameRandom().seed(3);
    int replays = 0;
    for (int i = 0; i < 3000; ++i) {
        // Cleared before every spin, because a held bonus would turn misses and bonus roles into
        // itself for the rest of the loop.
        machine.local.compBonus = BONUS::NONE;
        machine.controller.spin();
        replays += machine.local.compKoyaku == KOYAKU::REPLAY;
        if (machine.local.compKoyaku == KOYAKU::REPLAY) {
            ASSERT_EQ(machine.local.dGameEntity.LastStopL, 1);
        }
    }
    // The count equals the replays of the loop alone, so the bonus game played before it has added
    // nothing.
    EXPECT_EQ(machine.local.dGameEntity.KoyakuA_Count, replays);
}

TEST(Spin, LightsTheLampForAHeldBonusOnlyWhileTheLampIsOff) {
    struct Case {
        BONUS held;
        bool lampLit;
        bool peka;
    };
    // The lamp game is reported once, when a bonus is held and the lamp is still dark. With the
    // lamp lit, the same bonus gives no second report.
    for (const Case c : {Case{BONUS::NONE, false, false}, Case{BONUS::REG, false, true},
                         Case{BONUS::BIG, false, true}, Case{BONUS::BIG, true, false}}) {
        Machine machine;
        makeEveryGameAMiss(machine);
        machine.local.compBonus = c.held;
        machine.local.lightOnPekaNow = c.lampLit;
        machine.controller.spin();
        EXPECT_EQ(machine.local.isPekaGame, c.peka);
    }
}

TEST(Spin, ArmsTheFavourRuleAfterALongRunInTheFirstPlays) {
    struct Case {
        int playGameCount;
        int runBefore;
        int bonuses;
        BONUS held;
        bool armed;
    };
    // The run is counted up before the rule looks at it, so 32 before the spin is tested as 33 and
    // arms, while 31 becomes 32 and does not. The last case meets every number but ends on a bonus
    // role, which does not arm the rule.
    const Case cases[] = {
        {1, 32, 3, BONUS::NONE, true},  {1, 31, 3, BONUS::NONE, false},
        {3, 96, 6, BONUS::NONE, true},  {4, 500, 3, BONUS::NONE, false},
        {1, 32, 4, BONUS::NONE, false}, {1, 32, 3, BONUS::BIG, false},  // a bonus role
    };
    for (const Case& c : cases) {
        Machine machine;
        makeEveryGameAMiss(machine);
        machine.local.dHistoryEntity.PlayGameCount = c.playGameCount;
        machine.local.dGameEntity.BonusAfterGameCount = c.runBefore;
        machine.local.dGameEntity.BigBonusCount = c.bonuses;
        machine.local.compBonus = c.held;
        machine.controller.spin();
        EXPECT_EQ(machine.local.yuguNow, c.armed)
            << c.playGameCount << " " << c.runBefore << " " << c.bonuses;
    }
}

TEST(BonusSpin, LinesUpTheHeldBonusWithoutDrawingARole) {
    struct Case {
        BONUS held;
        KOYAKU role;
    };
    // With nothing held the bonus spin still lines up a BIG, and the held bonus stays NONE.
    for (const Case c : {Case{BONUS::REG, KOYAKU::BONUS_REG}, Case{BONUS::BIG, KOYAKU::BONUS_BIG},
                         Case{BONUS::NONE, KOYAKU::BONUS_BIG}}) {
        Machine machine;
        machine.controller.setKoyakuRange(SETTEI::SETTEI_1);
        machine.local.compBonus = c.held;
        // In a normal miss these three values would arm the favour rule, as the run becomes 51 in
        // the first play with 3 bonuses. The check below that it stays off therefore means
        // something.
        machine.local.dHistoryEntity.PlayGameCount = 1;
        machine.local.dGameEntity.BonusAfterGameCount = 50;
        machine.local.dGameEntity.BigBonusCount = 3;
        // Copied before the spin, so that exactly one draw can be accounted for afterwards.
        GameRandom shadow = gameRandom();
        shadow.range(0, 100);  // the choice between the two bonus patterns
        machine.controller.bonusSpin();
        EXPECT_EQ(machine.local.compKoyaku, c.role);
        EXPECT_TRUE(samePlace(shadow, gameRandom()));
        const DGameEntity& game = machine.local.dGameEntity;
        EXPECT_EQ(game.KoyakuA_Count + game.KoyakuB_Count + game.KoyakuC_Count +
                      game.KoyakuD_Count + game.KoyakuE_Count,
                  0);
        EXPECT_FALSE(machine.local.yuguNow);
        EXPECT_FALSE(machine.local.isPekaGame);
        EXPECT_EQ(machine.local.compBonus, c.held);
    }
}

// A press only plays: the play cycle saves a game once its release has paid
// it, so no save can hold a game whose symbols are drawn but not paid.
TEST(Spin, NeitherAGameNorABonusSpinSavesOnItsOwn) {
    TestDatabase db;
    Machine machine;
    // Turned on against the constructor's default, otherwise a missing row would prove nothing.
    machine.controller.setSavingEnabled(true);
    makeEveryGameAMiss(machine);
    machine.local.dGameEntity.Idx = 1;
    // The 32 spins pass the 16th game twice, and the bonus spin that follows is the 33rd game.
    for (int game = 1; game <= 32; ++game) {
        machine.controller.spin();
    }
    machine.local.compBonus = BONUS::BIG;
    machine.controller.bonusSpin();
    EXPECT_EQ(machine.local.dGameEntity.TotalGameCount, 33);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM D_Game WHERE Idx = 2"), 0);
}

// --- small rules -------------------------------------------------------------

TEST(CheckBonusYugu, ArmsOnlyInTheFirstThreePlaysWithThreeOrSixBonuses) {
    struct Case {
        int plays, run, bonuses;
        bool armed;
    };
    // The run must be longer than 32 games for each play so far: more than 32 in the first, 64 in
    // the second and 96 in the third. Exactly 32, 64 or 96 is not enough. The bonus count must be
    // 3 or 6, so 0, 4 and 9 fail however long the run.
    const Case cases[] = {
        {1, 33, 3, true},  {1, 32, 3, false}, {1, 40, 4, false},  {4, 200, 6, false},
        {2, 65, 6, true},  {2, 64, 6, false}, {3, 97, 3, true},   {3, 96, 3, false},
        {1, 33, 0, false}, {1, 33, 9, false}, {0, 500, 3, false}, {1, 500, 6, true},
    };
    const Machine machine;
    for (const Case& c : cases) {
        EXPECT_EQ(machine.controller.checkBonusYugu(c.plays, c.run, c.bonuses), c.armed)
            << c.plays << ", " << c.run << ", " << c.bonuses;
    }
}

// The division drops the remainder, so 299 games with 2 bonuses give 149. A count of zero or below
// gives 0 and is never divided by.
TEST(GetBonusKakuritsu, GamesPerBonusInWholeGames) {
    const Machine machine;
    EXPECT_EQ(machine.controller.getBonusKakuritsu(100, 0), 0);
    EXPECT_EQ(machine.controller.getBonusKakuritsu(100, -1), 0);
    EXPECT_EQ(machine.controller.getBonusKakuritsu(299, 2), 149);
    EXPECT_EQ(machine.controller.getBonusKakuritsu(0, 3), 0);
}

// --- setting draw ------------------------------------------------------------

TEST(LotSettei, BandEdgesOfTheSettingLevels) {
    struct Case {
        int level;
        int r;
        int settei;
    };
    // Each pair holds the last value of one band and the first of the next. At level 1, r up to
    // 250 gives setting 1, up to 500 setting 2, up to 700 setting 3, up to 875 setting 4, up to
    // 950 setting 5 and the rest setting 6. Levels outside 1 to 5 give setting 1 for any r tried
    // here.
    const Case cases[] = {
        {1, 1, 1},   {1, 250, 1}, {1, 251, 2}, {1, 500, 2},  {1, 501, 3}, {1, 700, 3}, {1, 701, 4},
        {1, 875, 4}, {1, 876, 5}, {1, 950, 5}, {1, 951, 6},  {1, 999, 6}, {2, 175, 1}, {2, 176, 2},
        {2, 900, 5}, {2, 901, 6}, {3, 100, 1}, {3, 101, 2},  {4, 1, 2},   {4, 100, 2}, {4, 101, 3},
        {4, 800, 5}, {4, 801, 6}, {5, 1, 3},   {5, 150, 3},  {5, 151, 4}, {5, 750, 5}, {5, 751, 6},
        {5, 999, 6}, {0, 500, 1}, {6, 1, 1},   {-3, 999, 1},
    };
    Machine machine;
    for (const Case& c : cases) {
        EXPECT_EQ(machine.controller.lotSetteiWithValue(c.r, c.level, false),
                  static_cast<SETTEI>(c.settei))
            << "level " << c.level << " r " << c.r;
    }
}

// Gives each test a fresh database and a machine. The draw after a video reads its guarantee from
// M_Service, so the packaged rows are deleted first and cannot decide the result.
class LotSetteiAfterVideo : public ::testing::Test {
  protected:
    // The shop's video guarantee services, replaced by the test's own rows.
    void guarantees(const std::string& rows) const { db.exec("DELETE FROM M_Service;" + rows); }

    TestDatabase db;
    Machine machine;
};

TEST_F(LotSetteiAfterVideo, BandEdgesOfTheHighestOpenedGuarantee) {
    struct Case {
        const char* rows;
        int r;
        int settei;
    };
    // In the inserted rows the fifth value is the guarantee and the last one tells whether it is
    // opened. Guarantee 4 gives setting 4 up to 200, 5 up to 600 and 6 above. Guarantee 5 gives
    // setting 5 up to 500 and 6 above. With several opened rows the highest counts, and a
    // guarantee of 3 is treated as 4.
    const Case cases[] = {
        {"", 1, 4},
        {"", 200, 4},
        {"", 201, 5},
        {"", 600, 5},
        {"", 601, 6},
        {"", 999, 6},
        // Unopened rows do not count; the guarantee is at least 4.
        {"INSERT INTO M_Service VALUES (4,1,4,0,6,100,0);", 1, 4},
        {"INSERT INTO M_Service VALUES (4,1,4,0,3,100,1);", 201, 5},
        {"INSERT INTO M_Service VALUES (4,1,4,0,5,100,1);", 500, 5},
        {"INSERT INTO M_Service VALUES (4,1,4,0,5,100,1);", 501, 6},
        {"INSERT INTO M_Service VALUES (4,1,4,0,5,100,1);"
         "INSERT INTO M_Service VALUES (4,2,4,0,6,200,1);",
         1, 6},
        // A guarantee above 6 has no table: setting 1.
        {"INSERT INTO M_Service VALUES (4,1,4,0,7,100,1);", 999, 1},
    };
    for (const Case& c : cases) {
        guarantees(c.rows);
        // The level passed is 1, which without a video would give setting 1 for r = 1. Getting 4
        // shows that the guarantee takes the place of the level.
        EXPECT_EQ(machine.controller.lotSetteiWithValue(c.r, 1, true),
                  static_cast<SETTEI>(c.settei))
            << c.rows << " r " << c.r;
    }
}

TEST_F(LotSetteiAfterVideo, NoOpenedGuaranteeNeverGivesSettingsOneToThree) {
    guarantees("INSERT INTO M_Service VALUES (4,1,4,0,6,100,0);");
    gameRandom().seed(8);
    // Seven entries let the setting serve as the index directly; entry 0 belongs to no setting
    // from 1 to 6.
    std::array<int, 7> counts{};
    for (int i = 0; i < 3000; ++i) {
        ++counts[static_cast<std::size_t>(machine.controller.lotSettei(1, true))];
    }
    EXPECT_EQ(counts[1] + counts[2] + counts[3], 0);
    EXPECT_GT(counts[4], 0);
    EXPECT_GT(counts[5], 0);
    EXPECT_GT(counts[6], 0);
}

TEST(LotSettei, DrawsOneValueFromOneTo999) {
    Machine machine;
    gameRandom().seed(77);
    std::array<int, 7> counts{};
    for (int i = 0; i < 20000; ++i) {
        GameRandom shadow = gameRandom();
        // The upper end is exclusive, so r runs from 1 to 999. The copied generator predicts the
        // value, and the place check shows that one draw was made.
        const int r = shadow.range(1, 1000);
        const SETTEI settei = machine.controller.lotSettei(5, false);
        ASSERT_EQ(settei, machine.controller.lotSetteiWithValue(r, 5, false));
        ASSERT_TRUE(samePlace(shadow, gameRandom()));
        ++counts[static_cast<std::size_t>(settei)];
    }
    EXPECT_EQ(counts[1] + counts[2], 0) << "level 5 never gives settings 1 or 2";
    for (int settei = 3; settei <= 6; ++settei) {
        // Setting 3 has 150 of the 999 values at level 5, which is about 3000 of 20000 draws, so
        // the limit of 2000 leaves ample room for chance.
        EXPECT_GT(counts[static_cast<std::size_t>(settei)], 2000) << settei;
    }
}

}  // namespace
}  // namespace lumora
