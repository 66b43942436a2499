#include "sim/Simulator.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <nlohmann/json.hpp>

#include "base/GameRandom.h"
#include "main/MachineRules.h"
#include "main/ReelStops.h"
#include "main/RoleTables.h"

namespace lumora::sim {
namespace {

using KOYAKU = GlobalData::KOYAKU;
using BONUS = GlobalData::BONUS;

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

RoleBands bandsOf(MainDataController& controller, GlobalData::SETTEI settei) {
    controller.setKoyakuRange(settei);
    return controller.roleBands();
}

}  // namespace

double MachineFigures::payoutRate() const {
    return medalsIn > 0 ? static_cast<double>(medalsOut) / static_cast<double>(medalsIn) : 0.0;
}

MachineSimulator::MachineSimulator(GlobalData::SETTEI settei)
    : _controller(_localData, _globalData), _bands(bandsOf(_controller, settei)) {
    _figures.settei = static_cast<int>(settei);
}

// One game after another as the play scene runs them, without its records.
// Everything is inlined into the loop, so the generator's state stays in
// registers instead of going through memory at every draw.
[[gnu::flatten]] void MachineSimulator::play(std::int64_t games) {
    GameRandom random = gameRandom();
    MachineFigures f = _figures;
    bool replay = _replayPending;
    for (std::int64_t i = 0; i < games; ++i) {
        f.medalsIn += replay ? 0 : rules::kBet;
        const roles::Fresh drawn =
            roles::kFresh[roles::index(_bands(random.range(0, RoleBands::DRAW_RANGE)))];
        const std::size_t role = roles::index(drawn.role);
        ++f.roles[role];
        f.medalsOut += roles::kPayout[role];
        replay = drawn.role == KOYAKU::REPLAY;
        reels::drawStop(random, drawn.role);
        if (drawn.held != BONUS::NONE) [[unlikely]] {
            // The bonus spin right after: never a replay, so it bets.
            const KOYAKU linedUp = roles::linedUpBy(drawn.held);
            f.medalsIn += rules::kBet;
            reels::drawStop(random, linedUp);
            f.medalsOut += roles::kPayout[roles::index(linedUp)];
            ++(drawn.held == BONUS::REG ? f.reg : f.big);
            ++f.bonusSpins;
        }
    }
    f.games += games;
    _figures = f;
    _replayPending = replay;
    // The game's next draw follows the last one of the run.
    gameRandom() = random;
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
