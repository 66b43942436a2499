#include "sim/Simulator.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace lumora::sim {
namespace {

using KOYAKU = GlobalData::KOYAKU;

// Record counters are 32-bit: games are played in chunks, after each of which
// the totals move into the 64-bit figures.
constexpr int kChunkGames = 1 << 20;
// Covers a chunk's bets and its bonus spins with room to spare.
constexpr int kMedalStock = 1 << 24;
constexpr int kGameStock = 4 * kChunkGames;
// The history row of a player past the first three plays: the favour rule
// can no longer arm.
constexpr int kPlayGameCount = 4;

struct RoleName {
    KOYAKU koyaku;
    const char* name;
};

constexpr RoleName kReportedRoles[] = {
    {KOYAKU::NONE, "NONE"},
    {KOYAKU::REPLAY, "REPLAY"},
    {KOYAKU::BUDO, "BUDO"},
    {KOYAKU::PIERROT, "PIERROT"},
    {KOYAKU::BELL, "BELL"},
    {KOYAKU::CHERRY, "CHERRY"},
    {KOYAKU::CHERRY_REG, "CHERRY_REG"},
    {KOYAKU::CHERRY_BIG, "CHERRY_BIG"},
    {KOYAKU::REACH, "REACH"},
};

}  // namespace

double MachineFigures::payoutRate() const {
    return medalsIn > 0 ? static_cast<double>(medalsOut) / static_cast<double>(medalsIn) : 0.0;
}

MachineSimulator::MachineSimulator(GlobalData::SETTEI settei)
    : _controller(_localData, _globalData) {
    _controller.setSavingEnabled(false);
    _localData.dHistoryEntity.Idx = 1;
    _localData.dHistoryEntity.PlayGameCount = kPlayGameCount;
    _localData.dGameEntity.Idx = 1;
    _localData.dGameEntity.Settei = static_cast<int>(settei);
    _controller.setKoyakuRange(settei);
    _figures.settei = static_cast<int>(settei);
}

void MachineSimulator::play(std::int64_t games) {
    while (games > 0) {
        const int chunk = static_cast<int>(std::min<std::int64_t>(games, kChunkGames));
        playChunk(chunk);
        games -= chunk;
    }
}

void MachineSimulator::playChunk(int games) {
    refill();
    for (int i = 0; i < games; ++i) {
        playGame();
    }
    _figures.games += games;
    foldCounters();
}

void MachineSimulator::playGame() {
    _controller.spin();
    const KOYAKU koyaku = _localData.compKoyaku;
    ++_figures.roles[static_cast<std::size_t>(koyaku)];
    _controller.koyakuProcess(koyaku);
    if (_localData.isPekaGame) {
        lineUpBonus();
    }
}

void MachineSimulator::lineUpBonus() {
    _localData.isPekaGame = false;
    _controller.bonusSpin();
    ++_figures.bonusSpins;
    _controller.koyakuProcess(_localData.compKoyaku);
    // What the play cycle does once the bonus has been paid out.
    _localData.dGameEntity.BonusAfterGameCount = 0;
    _localData.compBonus = GlobalData::BONUS::NONE;
    _localData.yuguNow = false;
}

// The medals and games held never change a draw; they are reset before each
// chunk so that a chunk can neither run out of them nor overflow them.
void MachineSimulator::refill() {
    _localData.dGameEntity.CurrentMedal = kMedalStock;
    _localData.dGameEntity.RemainingGameCount = kGameStock;
}

void MachineSimulator::foldCounters() {
    DGameEntity& game = _localData.dGameEntity;
    _figures.medalsIn += game.MedalInCount;
    _figures.medalsOut += game.MedalOutCount;
    _figures.big += game.BigBonusCount;
    _figures.reg += game.RegBonusCount;
    game.MedalInCount = 0;
    game.MedalOutCount = 0;
    game.BigBonusCount = 0;
    game.RegBonusCount = 0;
    game.KoyakuA_Count = 0;
    game.KoyakuB_Count = 0;
    game.KoyakuC_Count = 0;
    game.KoyakuD_Count = 0;
    game.KoyakuE_Count = 0;
    game.GameStartCount = 0;
    // Keeps the 16-game rhythm of the save; the favour rule, the only other
    // reader, cannot arm for this player.
    game.TotalGameCount %= 16;
}

SettingDrawFigures drawSettings(int setteiLevel, bool video, std::int64_t plays) {
    GlobalData globalData;
    LocalData localData;
    MainDataController controller(localData, globalData);
    controller.setSavingEnabled(false);
    SettingDrawFigures figures;
    figures.level = setteiLevel;
    figures.video = video;
    figures.plays = plays;
    for (std::int64_t i = 0; i < plays; ++i) {
        const int settei = static_cast<int>(controller.lotSettei(setteiLevel, video));
        ++figures.settei[static_cast<std::size_t>(settei - 1)];
    }
    return figures;
}

std::string toJson(const MachineFigures& figures) {
    // ordered: the figures print in the order a reader looks for them.
    nlohmann::ordered_json roles = nlohmann::ordered_json::object();
    for (const RoleName& role : kReportedRoles) {
        roles[role.name] = figures.role(role.koyaku);
    }
    const nlohmann::ordered_json json = {
        {"settei", figures.settei},
        {"games", figures.games},
        {"bonus_spins", figures.bonusSpins},
        {"medals_in", figures.medalsIn},
        {"medals_out", figures.medalsOut},
        // Six decimals are more than a hundred thousand games can tell apart.
        {"payout_rate", std::round(figures.payoutRate() * 1e6) / 1e6},
        {"big", figures.big},
        {"reg", figures.reg},
        {"roles", roles}};
    return json.dump();
}

std::string toJson(const SettingDrawFigures& figures) {
    nlohmann::ordered_json settei = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < figures.settei.size(); ++i) {
        settei[std::to_string(i + 1)] = figures.settei[i];
    }
    const nlohmann::ordered_json json = {{"level", figures.level},
                                         {"video", figures.video},
                                         {"plays", figures.plays},
                                         {"settei", settei}};
    return json.dump();
}

}  // namespace lumora::sim
