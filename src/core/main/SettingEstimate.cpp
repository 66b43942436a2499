/*
 * Works out how likely each of the six settings is, given what a play has shown so far. The prior
 * comes from running every value of the setting draw through the widths in force. Each setting is
 * then weighed by how well its role bands explain the bonuses and, where known, the grapes
 * counted, and the weights are scaled to sum to 1. Nothing is kept between calls: the play's
 * record is read afresh for each estimate.
 */
#include "main/SettingEstimate.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace lumora::estimate {
namespace {

using SETTEI = GlobalData::SETTEI;

constexpr std::size_t kSettings = 6;

SETTEI setteiAt(std::size_t index) {
    return static_cast<SETTEI>(index + 1);
}

// n log p, taking 0 log 0 as 0 (a band no game fell in says nothing against
// a setting whose band is empty).
double weighedLog(std::int64_t n, double p) {
    // Must come before the logarithm: 0 times minus infinity would be NaN and spoil the whole sum.
    if (n == 0) {
        return 0.0;
    }
    return p > 0.0 ? static_cast<double>(n) * std::log(p)
                   : -std::numeric_limits<double>::infinity();
}

// Log of the multinomial probability without its factorial term, which is the same for every
// setting and cancels when the odds are scaled.
double logLikelihood(SETTEI settei, const SettingEvidence& e) {
    const auto w = MainDataController::setteiKoyakuWidths(settei);
    const double all = MainDataController::KOYAKU_DRAW_RANGE;
    const double big = (w.cherry_bb + w.bonus_bb) / all;
    const double reg = (w.cherry_rb + w.bonus_rb) / all;
    // With no grape count both the share and the count are 0, so grape games simply fall into the
    // rest.
    const double grape = e.grapes ? w.budo / all : 0.0;
    const std::int64_t grapes = e.grapes.value_or(0);
    const std::int64_t rest = e.drawnGames - e.big - e.reg - grapes;
    return weighedLog(e.big, big) + weighedLog(e.reg, reg) + weighedLog(grapes, grape) +
           weighedLog(rest, 1.0 - big - reg - grape);
}

bool isPossible(const SettingEvidence& e) {
    const std::int64_t grapes = e.grapes.value_or(0);
    return e.drawnGames >= 0 && e.big >= 0 && e.reg >= 0 && grapes >= 0 &&
           e.big + e.reg + grapes <= e.drawnGames;
}

// The bonus spin that lines up the held bonus is under way: it has drawn
// its role, and the bonus is not paid yet.
bool bonusSpinUnderWay(const LocalData& local) {
    return local.compBonus != GlobalData::BONUS::NONE &&
           (local.compKoyaku == GlobalData::KOYAKU::BONUS_BIG ||
            local.compKoyaku == GlobalData::KOYAKU::BONUS_REG);
}

}  // namespace

SettingOdds settingPrior(const MainDataController::SetteiWidths& widths) {
    SettingOdds odds{};
    constexpr int kValues =
        MainDataController::SETTEI_DRAW_END - MainDataController::SETTEI_DRAW_MIN;
    for (int r = MainDataController::SETTEI_DRAW_MIN; r < MainDataController::SETTEI_DRAW_END;
         ++r) {
        // Setting 1 is kept at index 0, the reverse of setteiAt.
        const auto settei = MainDataController::setteiFromWidths(r, widths);
        odds[static_cast<std::size_t>(settei) - 1] += 1.0 / kValues;
    }
    return odds;
}

SettingOdds settingPosterior(const SettingOdds& prior, const SettingEvidence& evidence) {
    if (!isPossible(evidence)) {
        return prior;
    }
    std::array<double, kSettings> logWeights{};
    double top = -std::numeric_limits<double>::infinity();
    for (std::size_t k = 0; k < kSettings; ++k) {
        logWeights[k] = prior[k] > 0.0 ? std::log(prior[k]) + logLikelihood(setteiAt(k), evidence)
                                       : -std::numeric_limits<double>::infinity();
        top = std::max(top, logWeights[k]);
    }
    // Every setting is ruled out, and subtracting top below would give NaN.
    if (!std::isfinite(top)) {
        return prior;
    }
    // Scaled by the largest weight before exp, so thousands of games do not
    // underflow every weight to 0.
    SettingOdds odds{};
    double sum = 0.0;
    for (std::size_t k = 0; k < kSettings; ++k) {
        // Log weights of -5000 and -5001 become 1 and about 0.368, so with the others ruled out
        // the odds are about 0.73 and 0.27.
        odds[k] = std::isfinite(logWeights[k]) ? std::exp(logWeights[k] - top) : 0.0;
        sum += odds[k];
    }
    for (double& p : odds) {
        p /= sum;
    }
    return odds;
}

SettingEvidence evidenceOf(const DGameEntity& game, GlobalData::BONUS held, bool bonusSpinUnderWay,
                           bool grapeCounterOwned) {
    SettingEvidence e;
    const std::int64_t paid = std::int64_t{game.BigBonusCount} + game.RegBonusCount;
    // Bonus spins count as games but say nothing about the setting: 500 games with 3 bonuses paid
    // and a spin under way leave 496.
    const std::int64_t bonusSpins = paid + (bonusSpinUnderWay ? 1 : 0);
    e.drawnGames = std::max<std::int64_t>(0, std::int64_t{game.TotalGameCount} - bonusSpins);
    // A held bonus has been drawn but not yet counted as paid, so it is added here.
    e.big = game.BigBonusCount + (held == GlobalData::BONUS::BIG ? 1 : 0);
    e.reg = game.RegBonusCount + (held == GlobalData::BONUS::REG ? 1 : 0);
    if (grapeCounterOwned) {
        e.grapes = game.KoyakuB_Count;
    }
    return e;
}

PlayEstimate estimateOfPlay(MainDataController& controller, const LocalData& local) {
    PlayEstimate e;
    e.video = local.dGameEntity.SetteiHighByAdMovie != 0;
    e.setteiLevel = local.dSettingEntity.SetteiLevel;
    e.evidence = evidenceOf(local.dGameEntity, local.compBonus, bonusSpinUnderWay(local),
                            controller.checkBudoCountIsOpen());
    e.odds = settingPosterior(settingPrior(controller.setteiDrawWidths(e.setteiLevel, e.video)),
                              e.evidence);
    return e;
}

}  // namespace lumora::estimate
