// The setting estimate: its prior is the real setting draw, its posterior is
// calibrated over simulated plays and beats the prior, and the grape counter
// sharpens it.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <optional>
#include <vector>

#include "base/GameRandom.h"
#include "main/MainDataController.h"
#include "main/SettingEstimate.h"
#include "sim/Simulator.h"

namespace lumora {
namespace {

using SETTEI = GlobalData::SETTEI;
using BONUS = GlobalData::BONUS;
using estimate::SettingEvidence;
using estimate::SettingOdds;

// Checks the setting estimate from its inputs to its answer. Draw widths become a prior over
// settings 1 to 6, counts of games, bonuses and grapes become evidence, and the posterior combines
// the two. The early tests pin exact cases: zero chances, empty or contradictory counts, and very
// long plays. The last one draws plays from known settings and scores the estimates against them,
// with and without grapes. Index k of the odds stands for setting k + 1 throughout. Random tests
// seed their generators first, so a run can be repeated.
double sumOf(const SettingOdds& odds) {
    return std::accumulate(odds.begin(), odds.end(), 0.0);
}

TEST(SettingPrior, IsTheShareOfEachSettingAmongTheDrawsValues) {
    struct Case {
        MainDataController::SetteiWidths widths;
        // Each row adds up to 999, so dividing by 999 gives shares with sum 1. For level 1,
        // setting 6 has 49 values and a prior of 49 / 999, about 0.049.
        std::array<int, 6> draws;  // of the 999 values 1..999
    };
    const Case cases[] = {
        {MainDataController::setteiLevelWidths(1), {250, 250, 200, 175, 75, 49}},
        {MainDataController::setteiLevelWidths(5), {0, 0, 150, 300, 300, 249}},
        {MainDataController::setteiGuaranteeWidths(4), {0, 0, 0, 200, 400, 399}},
        {MainDataController::setteiGuaranteeWidths(6), {0, 0, 0, 0, 0, 999}},
        // A level the table does not know gives setting 1 every time.
        {MainDataController::setteiLevelWidths(99), {999, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const SettingOdds prior = estimate::settingPrior(c.widths);
        EXPECT_NEAR(sumOf(prior), 1.0, 1e-12);
        for (std::size_t k = 0; k < 6; ++k) {
            EXPECT_NEAR(prior[k], c.draws[k] / 999.0, 1e-12) << "setting " << k + 1;
        }
    }
}

TEST(SettingPrior, MatchesTheDrawOfNewPlays) {
    gameRandom().seed(41);
    constexpr std::int64_t kPlays = 200000;
    for (int level = 1; level <= 5; ++level) {
        const auto drawn = sim::drawSettings(level, false, kPlays);
        const SettingOdds prior =
            estimate::settingPrior(MainDataController::setteiLevelWidths(level));
        for (std::size_t k = 0; k < 6; ++k) {
            const double share = static_cast<double>(drawn.settei[k]) / kPlays;
            // The spread of a share over kPlays independent draws. For a prior near 0.25 it is
            // about 0.00097, so the test allows about 0.0048. For a prior of 0 only the 1e-9
            // remains, and a single stray draw (1 / 200000) fails.
            const double sigma = std::sqrt(prior[k] * (1 - prior[k]) / kPlays);
            EXPECT_NEAR(share, prior[k], 5 * sigma + 1e-9)
                << "level " << level << ", setting " << k + 1;
        }
    }
}

TEST(SettingPosterior, LeavesThePriorWhereTheEvidenceSaysNothing) {
    const SettingOdds prior = estimate::settingPrior(MainDataController::setteiLevelWidths(4));
    const SettingEvidence none{};
    // Sixteen bonuses in ten games cannot happen under any setting, so there is nothing to weigh
    // and the prior has to come back unchanged, as it does for no games or a negative count.
    const SettingEvidence impossible{10, 8, 8, std::nullopt};
    const SettingEvidence negative{-5, 0, 0, std::nullopt};
    for (const SettingEvidence& e : {none, impossible, negative}) {
        const SettingOdds posterior = estimate::settingPosterior(prior, e);
        for (std::size_t k = 0; k < 6; ++k) {
            EXPECT_NEAR(posterior[k], prior[k], 1e-12) << "setting " << k + 1;
        }
    }
}

TEST(SettingPosterior, NeverRevivesASettingThePriorRulesOut) {
    const SettingOdds prior = estimate::settingPrior(MainDataController::setteiLevelWidths(5));
    // A long, poor play: it points at setting 1, which level 5 never draws.
    const SettingOdds posterior =
        estimate::settingPosterior(prior, SettingEvidence{20000, 20, 10, 3000});
    // Compared exactly, not nearly: a prior of 0 has to stay 0 however strongly the counts favour
    // that setting, and its share goes to the settings that remain.
    EXPECT_EQ(posterior[0], 0.0);
    EXPECT_EQ(posterior[1], 0.0);
    EXPECT_NEAR(sumOf(posterior), 1.0, 1e-9);
    EXPECT_GT(posterior[2], 0.99) << "setting 3 is the poorest left";
}

TEST(SettingPosterior, StaysFiniteOverAVeryLongPlay) {
    const SettingOdds prior = estimate::settingPrior(MainDataController::setteiLevelWidths(1));
    // The expected counts of ten million games at setting 6.
    const SettingEvidence e{10000000, 37231, 37231, 1617432};
    // Multiplying the chances of this many events directly would underflow a double to 0 for each
    // setting, and scaling to a sum of 1 would then divide 0 by 0. The result must stay finite and
    // still lift setting 6 from about 0.049 to nearly 1.
    const SettingOdds posterior = estimate::settingPosterior(prior, e);
    EXPECT_NEAR(sumOf(posterior), 1.0, 1e-9);
    EXPECT_GT(posterior[5], 0.999999);
}

// Games count as evidence only if they were drawn: the total less the bonuses already counted,
// less a bonus spin under way, and not below 0. For 501 games with 2 + 1 bonuses and a spin under
// way that is 501 - 3 - 1 = 497. A held bonus adds to its own kind but takes no game away until
// its spin.
TEST(SettingEvidence, CountsDrawnGamesAndWonBonuses) {
    struct Case {
        const char* what;
        int total, big, reg, grapes;
        BONUS held;
        // Without the counter the expected grapes are empty, not 0: an unknown count must not be
        // read as a play without grapes.
        bool spinning, counter;
        SettingEvidence expected;
    };
    const Case cases[] = {
        {"bonus spins are not drawn", 500, 2, 1, 80, BONUS::NONE, false, true, {497, 2, 1, 80}},
        {"a held bonus counts as won", 500, 2, 1, 80, BONUS::BIG, false, false, {497, 3, 1, {}}},
        {"its spin under way is not drawn", 501, 2, 1, 80, BONUS::REG, true, true, {497, 2, 2, 80}},
        {"a damaged record gives no negative count",
         2,
         5,
         0,
         0,
         BONUS::NONE,
         false,
         false,
         {0, 5, 0, {}}},
    };
    for (const Case& c : cases) {
        DGameEntity game;
        game.TotalGameCount = c.total;
        game.BigBonusCount = c.big;
        game.RegBonusCount = c.reg;
        game.KoyakuB_Count = c.grapes;
        EXPECT_EQ(estimate::evidenceOf(game, c.held, c.spinning, c.counter), c.expected) << c.what;
    }
}

// Many plays at random settings drawn as the game draws them, each of a
// random length, with the estimate at its end.
struct Outcome {
    // The setting really drawn, 1 to 6, against which the three sets of odds below are scored.
    int settei = 0;
    SettingOdds prior{};
    SettingOdds withoutCounter{};
    SettingOdds withCounter{};
};

std::vector<Outcome> simulatedPlays() {
    std::vector<Outcome> outcomes;
    // Settings and lengths come from a generator of their own, so numbers taken from gameRandom()
    // do not shift which settings and lengths follow.
    GameRandom draws(2027);
    gameRandom().seed(2028);
    std::vector<MainDataController::SetteiWidths> priors;
    for (int level = 1; level <= 5; ++level) {
        priors.push_back(MainDataController::setteiLevelWidths(level));
    }
    priors.push_back(MainDataController::setteiGuaranteeWidths(4));
    for (const auto& widths : priors) {
        const SettingOdds prior = estimate::settingPrior(widths);
        for (int play = 0; play < 1500; ++play) {
            // The setting is drawn from the same widths that gave the prior. Calibration depends
            // on this: with other widths the prior would be wrong and the posterior would lean
            // with it.
            const auto settei = MainDataController::setteiFromWidths(
                draws.range(MainDataController::SETTEI_DRAW_MIN,
                            MainDataController::SETTEI_DRAW_END),
                widths);
            sim::MachineSimulator simulator(settei);
            simulator.play(draws.range(100, 8000));
            const auto& f = simulator.figures();
            SettingEvidence e{f.games, f.big, f.reg, std::nullopt};
            // The estimate without grapes has to be taken before the count is put into e below.
            // Both estimates then describe the same play, and their scores differ only by the
            // grapes.
            Outcome o{static_cast<int>(settei), prior, estimate::settingPosterior(prior, e), {}};
            e.grapes = f.role(GlobalData::KOYAKU::BUDO);
            o.withCounter = estimate::settingPosterior(prior, e);
            outcomes.push_back(o);
        }
    }
    return outcomes;
}

double brierScore(const std::vector<Outcome>& outcomes, SettingOdds Outcome::*odds) {
    double sum = 0.0;
    for (const Outcome& o : outcomes) {
        for (std::size_t k = 0; k < 6; ++k) {
            const double hit = static_cast<int>(k) + 1 == o.settei ? 1.0 : 0.0;
            const double d = (o.*odds)[k] - hit;
            sum += d * d;
        }
    }
    return sum / static_cast<double>(outcomes.size());
}

// Of the estimates that gave a setting a chance near p, about p were that
// setting: every tenth of the scale, within five standard errors.
void expectCalibrated(const std::vector<Outcome>& outcomes, SettingOdds Outcome::*odds,
                      const char* what) {
    constexpr int kBins = 10;
    std::array<double, kBins> predicted{};
    std::array<double, kBins> hits{};
    std::array<int, kBins> counts{};
    for (const Outcome& o : outcomes) {
        for (std::size_t k = 0; k < 6; ++k) {
            const double p = (o.*odds)[k];
            // A setting ruled out entirely is no estimate near some p, and counting it would pull
            // down the average of the lowest bin.
            if (p == 0.0) {
                continue;
            }
            // A chance of 0.37 falls in bin 3. A chance of exactly 1 would give bin 10, past the
            // end, so it is held in bin 9.
            const int bin = std::min(kBins - 1, static_cast<int>(p * kBins));
            predicted[bin] += p;
            hits[bin] += static_cast<int>(k) + 1 == o.settei ? 1.0 : 0.0;
            ++counts[bin];
        }
    }
    int checked = 0;
    for (int bin = 0; bin < kBins; ++bin) {
        // With so few estimates the share of hits says too little about the chance.
        if (counts[bin] < 50) {
            continue;
        }
        ++checked;
        const double n = counts[bin];
        const double p = predicted[bin] / n;
        // With 100 estimates averaging 0.35, sigma is about 0.048 and the hits may lie about 0.24
        // away. The fixed 0.005 keeps some room where p is close to 0 or 1 and sigma almost
        // vanishes.
        const double sigma = std::sqrt(p * (1 - p) / n);
        EXPECT_NEAR(hits[bin] / n, p, 5 * sigma + 0.005)
            << what << ": estimates in " << bin * 10 << "-" << bin * 10 + 10 << " % (" << n
            << " of them)";
    }
    // Sparse bins are skipped, so without this an estimate crowded into a few bins could pass with
    // little or nothing checked.
    EXPECT_GE(checked, 6) << what << ": the estimates spread over the scale";
}

TEST(SettingEstimate, IsCalibratedAndBeatsThePriorAlone) {
    const std::vector<Outcome> outcomes = simulatedPlays();
    expectCalibrated(outcomes, &Outcome::withoutCounter, "without the grape counter");
    expectCalibrated(outcomes, &Outcome::withCounter, "with the grape counter");

    const double prior = brierScore(outcomes, &Outcome::prior);
    const double withoutCounter = brierScore(outcomes, &Outcome::withoutCounter);
    const double withCounter = brierScore(outcomes, &Outcome::withCounter);
    // Calibration alone does not show that the evidence helps, as the prior is itself right on
    // average. The Brier score also rewards odds that move towards the true setting.
    EXPECT_LT(withoutCounter, prior);
    EXPECT_LT(withCounter, withoutCounter) << "the grape counter sharpens the estimate";
    RecordProperty("brier_prior", std::to_string(prior));
    RecordProperty("brier_without_counter", std::to_string(withoutCounter));
    RecordProperty("brier_with_counter", std::to_string(withCounter));
    std::printf("Brier: prior %.4f, estimate %.4f, with grapes %.4f\n", prior, withoutCounter,
                withCounter);
}

}  // namespace
}  // namespace lumora
