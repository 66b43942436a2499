// Stop symbols of each role, payouts and role counters.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "base/GameRandom.h"
#include "global/GlobalData.h"
#include "main/LocalData.h"
#include "main/MainDataController.h"

namespace lumora {
namespace {

using KOYAKU = GlobalData::KOYAKU;
using IMG = GlobalData::KOYAKU_IMG;

constexpr int kDraws = 100000;

// Gives a test its own game state. The controller is built from the two data objects, so it must
// stay declared after them: members are constructed in the order of declaration.
struct Machine {
    Machine() { controller.setSavingEnabled(false); }

    GlobalData global;
    LocalData local;
    MainDataController controller{local, global};
};

struct Stop {
    IMG left, centre, right;
    // Equality compares the reels position by position, so the same symbols in another order are a
    // different stop.
    friend bool operator==(const Stop&, const Stop&) = default;
};

std::string describe(const Stop& s) {
    return std::to_string(static_cast<int>(s.left)) + "," +
           std::to_string(static_cast<int>(s.centre)) + "," +
           std::to_string(static_cast<int>(s.right));
}

// Lets the controller choose the symbols and reads them back from the game entity it writes them
// to. A role with random patterns also moves the shared generator on, which the reach test relies
// on.
Stop stopFor(Machine& machine, KOYAKU koyaku) {
    machine.controller.setLastStop(koyaku);
    const DGameEntity& game = machine.local.dGameEntity;
    return {static_cast<IMG>(game.LastStopL), static_cast<IMG>(game.LastStopC),
            static_cast<IMG>(game.LastStopR)};
}

bool isSymbol(IMG symbol) {
    // Relies on the order of the enum: the seven symbols a reel can show lie from REP to SEVEN,
    // and NONE has to stay outside that range.
    return symbol >= IMG::REP && symbol <= IMG::SEVEN;
}

bool isBarOrSeven(IMG symbol) {
    return symbol == IMG::BAR || symbol == IMG::SEVEN;
}

// What a miss may never show.
::testing::AssertionResult looksLikeAMiss(const Stop& s) {
    if (!isSymbol(s.left) || !isSymbol(s.centre) || !isSymbol(s.right)) {
        return ::testing::AssertionFailure() << describe(s) << " has a blank symbol";
    }
    if (s.left == s.centre && s.centre == s.right) {
        return ::testing::AssertionFailure() << describe(s) << " shows three equal symbols";
    }
    if (s.left == IMG::CHERRY) {
        return ::testing::AssertionFailure() << describe(s) << " has a cherry on the left";
    }
    // Two equal BAR or SEVEN symbols restrict the third one: SEVEN, SEVEN, BAR is a regular bonus
    // pattern and is refused, and so is BAR, BAR, CHERRY, while SEVEN, SEVEN, BELL passes. Three
    // equal symbols have already returned above.
    if (s.left == s.centre && isBarOrSeven(s.left) &&
        (s.right == IMG::CHERRY || isBarOrSeven(s.right))) {
        return ::testing::AssertionFailure() << describe(s) << " completes a BAR/SEVEN pair";
    }
    return ::testing::AssertionSuccess();
}

TEST(StopPattern, MissNeverShowsAWinningLineYetVariesOnEveryReel) {
    Machine machine;
    // The fixed seed makes the draws, and with them the counts below, repeatable.
    gameRandom().seed(101);
    std::array<std::set<IMG>, 3> seen;
    int pairs = 0;
    for (int i = 0; i < kDraws; ++i) {
        const Stop s = stopFor(machine, KOYAKU::NONE);
        ASSERT_TRUE(looksLikeAMiss(s));
        seen[0].insert(s.left);
        seen[1].insert(s.centre);
        seen[2].insert(s.right);
        pairs += s.left == s.centre;
    }
    // Each draw was already checked for a cherry on the left, so six different symbols here means
    // that all the others turned up.
    EXPECT_EQ(seen[0].size(), 6u) << "every symbol but the cherry on the left";
    EXPECT_EQ(seen[1].size(), 7u);
    EXPECT_EQ(seen[2].size(), 7u);
    // Left and centre are independent draws: a pair in about one game in seven.
    EXPECT_NEAR(static_cast<double>(pairs) / kDraws, 1.0 / 7.0, 0.01);
}

TEST(StopPattern, ReachIsAMissInThirtyFourOfAHundredAndOtherwiseOneOfEightRows) {
    // The order of the rows matters: the drawn number is used directly as the index, here and in
    // rowCounts.
    const Stop rows[8] = {
        {IMG::SEVEN, IMG::BAR, IMG::SEVEN},       {IMG::SEVEN, IMG::BAR, IMG::BAR},
        {IMG::BAR, IMG::SEVEN, IMG::BAR},         {IMG::BAR, IMG::SEVEN, IMG::SEVEN},
        {IMG::PIERROT, IMG::SEVEN, IMG::PIERROT}, {IMG::PIERROT, IMG::BAR, IMG::PIERROT},
        {IMG::BAR, IMG::CHERRY, IMG::BAR},        {IMG::SEVEN, IMG::CHERRY, IMG::SEVEN},
    };
    Machine machine;
    // Draws the plain miss for comparison on separate game data. Both machines still use the one
    // generator.
    Machine reference;
    gameRandom().seed(202);
    int misses = 0;
    std::array<int, 8> rowCounts{};
    for (int i = 0; i < kDraws; ++i) {
        // Predicts the choice from a copy of the generator.
        GameRandom shadow = gameRandom();
        // The values 0 to 33 mean a miss. The shadow has to draw with the same bounds and in the
        // same order as the controller, or the prediction no longer matches.
        const bool miss = shadow.range(0, 100) < 34;
        // Copied before a row is drawn, because a miss draws no row and goes on from this state.
        const GameRandom afterChoice = shadow;
        const int row = miss ? -1 : shadow.range(0, 8);
        const Stop s = stopFor(machine, KOYAKU::REACH);
        if (miss) {
            ++misses;
            // The miss pattern, drawn from where the choice left the generator.
            const GameRandom afterReach = gameRandom();
            // Rewinds the shared generator, so that a plain miss starts where the miss inside the
            // reach started and has to come out the same.
            gameRandom() = afterChoice;
            ASSERT_EQ(s, stopFor(reference, KOYAKU::NONE)) << describe(s);
            ASSERT_TRUE(looksLikeAMiss(s));
            // Equal next values indicate that both ways used up the same number of draws. One call
            // works on a copy, the other moves the shared generator one step further before the
            // next round.
            ASSERT_EQ(GameRandom(afterReach).next(), gameRandom().next());
        } else {
            ASSERT_EQ(s, rows[row]) << describe(s) << " for row " << row;
            ++rowCounts[static_cast<std::size_t>(row)];
        }
    }
    EXPECT_NEAR(static_cast<double>(misses) / kDraws, 0.34, 0.01);
    for (const int count : rowCounts) {
        // The remaining 66 percent spread over eight rows gives 0.0825 each, about 8250 of the
        // 100000 stops.
        EXPECT_NEAR(static_cast<double>(count) / kDraws, 0.66 / 8, 0.006);
    }
}

TEST(StopPattern, BonusesShowTheirTwoPatternsHalfOfTheTimeEach) {
    struct Case {
        KOYAKU koyaku;
        Stop sevens;
        Stop bars;
    };
    // The regular bonus ends on the other symbol of the pair, the big bonus repeats the same one.
    const Case cases[] = {
        {KOYAKU::BONUS_REG, {IMG::SEVEN, IMG::SEVEN, IMG::BAR}, {IMG::BAR, IMG::BAR, IMG::SEVEN}},
        {KOYAKU::BONUS_BIG, {IMG::SEVEN, IMG::SEVEN, IMG::SEVEN}, {IMG::BAR, IMG::BAR, IMG::BAR}},
    };
    Machine machine;
    gameRandom().seed(303);
    for (const Case& c : cases) {
        int sevens = 0;
        for (int i = 0; i < 20000; ++i) {
            const Stop s = stopFor(machine, c.koyaku);
            ASSERT_TRUE(s == c.sevens || s == c.bars) << describe(s);
            // Counting one pattern is enough, since the check above admits only one other outcome.
            sevens += s == c.sevens;
        }
        EXPECT_NEAR(sevens / 20000.0, 0.5, 0.02);
    }
}

TEST(StopPattern, APlainCherryShowsTwoCherriesAndABonusCherryOne) {
    Machine machine;
    gameRandom().seed(404);
    int rightPierrots = 0;
    int centrePierrots = 0;
    int bonusCherries = 0;
    for (int i = 0; i < kDraws; ++i) {
        const Stop plain = stopFor(machine, KOYAKU::CHERRY);
        ASSERT_EQ(plain.left, IMG::CHERRY);
        ASSERT_EQ(plain.centre, IMG::CHERRY);
        ASSERT_TRUE(isSymbol(plain.right) && plain.right != IMG::CHERRY) << describe(plain);
        rightPierrots += plain.right == IMG::PIERROT;

        // Odd rounds take one bonus cherry and even rounds the other, 50000 each, and both have to
        // meet the same rules.
        const Stop bonus = stopFor(machine, i % 2 ? KOYAKU::CHERRY_REG : KOYAKU::CHERRY_BIG);
        ASSERT_EQ(bonus.left, IMG::CHERRY);
        ASSERT_TRUE(isSymbol(bonus.centre) && bonus.centre != IMG::CHERRY) << describe(bonus);
        ASSERT_TRUE(isSymbol(bonus.right) && bonus.right != IMG::CHERRY) << describe(bonus);
        centrePierrots += bonus.centre == IMG::PIERROT;
        ++bonusCherries;
    }
    // Two sevenths is twice an even share: it is what seven equally likely symbols give when the
    // pierrot also takes the place of the barred cherry.
    EXPECT_NEAR(static_cast<double>(rightPierrots) / kDraws, 2.0 / 7.0, 0.01);
    EXPECT_NEAR(static_cast<double>(centrePierrots) / bonusCherries, 2.0 / 7.0, 0.01);
}

TEST(StopPattern, SmallRolesLineUpTheirSymbolAndUnknownRolesShowNothing) {
    struct Case {
        KOYAKU koyaku;
        IMG symbol;
    };
    // The casts at the end make role values without a pattern, which must blank all three reels.
    const Case cases[] = {
        {KOYAKU::REPLAY, IMG::REP},           {KOYAKU::BUDO, IMG::BUDO},
        {KOYAKU::PIERROT, IMG::PIERROT},      {KOYAKU::BELL, IMG::BELL},
        {static_cast<KOYAKU>(11), IMG::NONE}, {static_cast<KOYAKU>(-1), IMG::NONE}};
    Machine machine;
    for (const Case& c : cases) {
        // Filled beforehand, so that a role which left the reels untouched could not pass for one
        // that blanked them.
        machine.local.dGameEntity.LastStopL = 7;
        machine.local.dGameEntity.LastStopC = 7;
        machine.local.dGameEntity.LastStopR = 7;
        EXPECT_EQ(stopFor(machine, c.koyaku), (Stop{c.symbol, c.symbol, c.symbol}))
            << static_cast<int>(c.koyaku);
    }
}

TEST(KoyakuProcess, PaysTheRoleCountsBonusesAndArmsTheReplay) {
    struct Case {
        KOYAKU koyaku;
        int medals;
        bool replay;
        int big;
        int reg;
    };
    // A cherry that comes with a bonus pays its 2 medals and leaves both bonus counters alone;
    // only the bonus roles themselves raise one.
    const Case cases[] = {
        {KOYAKU::NONE, 0, false, 0, 0},        {KOYAKU::REPLAY, 0, true, 0, 0},
        {KOYAKU::BUDO, 7, false, 0, 0},        {KOYAKU::PIERROT, 10, false, 0, 0},
        {KOYAKU::BELL, 14, false, 0, 0},       {KOYAKU::CHERRY, 2, false, 0, 0},
        {KOYAKU::CHERRY_REG, 2, false, 0, 0},  {KOYAKU::CHERRY_BIG, 2, false, 0, 0},
        {KOYAKU::BONUS_REG, 104, false, 0, 1}, {KOYAKU::BONUS_BIG, 325, false, 1, 0},
        {KOYAKU::REACH, 0, false, 0, 0},       {static_cast<KOYAKU>(12), 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("role " + std::to_string(static_cast<int>(c.koyaku)));
        Machine machine;
        DGameEntity& game = machine.local.dGameEntity;
        // Starting values other than zero tell adding from overwriting. For BONUS_REG the medals
        // go from 50 to 154, the paid-out total from 1000 to 1104 and the regular counter from 6
        // to 7.
        game.CurrentMedal = 50;
        game.MedalOutCount = 1000;
        game.BigBonusCount = 4;
        game.RegBonusCount = 6;
        // No case ends on -1, so the figure has to be written even when the role pays nothing: it
        // is then 50.
        machine.local.payOutAfterDispNum = -1;
        EXPECT_EQ(machine.controller.getKoyakuOutCount(c.koyaku), c.medals);
        machine.controller.koyakuProcess(c.koyaku);
        EXPECT_EQ(game.CurrentMedal, 50 + c.medals);
        EXPECT_EQ(game.MedalOutCount, 1000 + c.medals);
        EXPECT_EQ(machine.local.payOutAfterDispNum, 50 + c.medals);
        EXPECT_EQ(machine.local.isRepGame, c.replay);
        EXPECT_EQ(game.BigBonusCount, 4 + c.big);
        EXPECT_EQ(game.RegBonusCount, 6 + c.reg);
    }
}

TEST(PlusKoyakuCompCount, EachRoleHasItsCounterAndBonusesNone) {
    struct Case {
        KOYAKU koyaku;
        std::array<int, 5> counts;  // KoyakuA_Count to KoyakuE_Count
    };
    // The bell uses the third counter and the pierrot the fourth, and the three cherry roles share
    // the fifth.
    const Case cases[] = {
        {KOYAKU::REPLAY, {1, 0, 0, 0, 0}},     {KOYAKU::BUDO, {0, 1, 0, 0, 0}},
        {KOYAKU::BELL, {0, 0, 1, 0, 0}},       {KOYAKU::PIERROT, {0, 0, 0, 1, 0}},
        {KOYAKU::CHERRY, {0, 0, 0, 0, 1}},     {KOYAKU::CHERRY_REG, {0, 0, 0, 0, 1}},
        {KOYAKU::CHERRY_BIG, {0, 0, 0, 0, 1}}, {KOYAKU::NONE, {0, 0, 0, 0, 0}},
        {KOYAKU::BONUS_REG, {0, 0, 0, 0, 0}},  {KOYAKU::BONUS_BIG, {0, 0, 0, 0, 0}},
        {KOYAKU::REACH, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Machine machine;
        machine.controller.plusKoyakuCompCount(c.koyaku);
        const DGameEntity& game = machine.local.dGameEntity;
        // Comparing all five at once also catches a role that raises a second counter besides its
        // own.
        const std::array<int, 5> counts = {game.KoyakuA_Count, game.KoyakuB_Count,
                                           game.KoyakuC_Count, game.KoyakuD_Count,
                                           game.KoyakuE_Count};
        EXPECT_EQ(counts, c.counts) << "role " << static_cast<int>(c.koyaku);
    }
}

}  // namespace
}  // namespace lumora
