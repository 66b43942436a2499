#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "global/GlobalData.h"
#include "main/LocalData.h"
#include "main/MainDataController.h"
#include "main/RoleBands.h"

namespace lumora::sim {

// Totals of a run of normal games at one setting.
struct MachineFigures {
    int settei = 0;
    std::int64_t games = 0;
    std::int64_t bonusSpins = 0;
    // Every medal bet and paid, bonus spins included.
    std::int64_t medalsIn = 0;
    std::int64_t medalsOut = 0;
    std::int64_t big = 0;
    std::int64_t reg = 0;
    // Normal games by the role the lottery returned, indexed by KOYAKU value.
    std::array<std::int64_t, 11> roles{};

    std::int64_t role(GlobalData::KOYAKU koyaku) const {
        return roles[static_cast<std::size_t>(koyaku)];
    }
    // Medals paid per medal bet; 0 before any bet.
    double payoutRate() const;

    bool operator==(const MachineFigures&) const = default;
};

// Plays normal games by the game's own role bands, role tables, stop draws
// and payouts, as a player past the first three plays who never watched a
// video: every won bonus is lined up by its bonus spin right after the game
// that lit the lamp. Nothing is saved, medals and games never run out, and
// the reel symbols are drawn (the generator moves as in the game) but not kept.
class MachineSimulator {
  public:
    explicit MachineSimulator(GlobalData::SETTEI settei);

    MachineSimulator(const MachineSimulator&) = delete;
    MachineSimulator& operator=(const MachineSimulator&) = delete;

    // Plays that many more normal games (with their bonus spins).
    void play(std::int64_t games);

    const MachineFigures& figures() const { return _figures; }
    const MainDataController& controller() const { return _controller; }

  private:
    GlobalData _globalData;
    LocalData _localData;
    MainDataController _controller;
    RoleBands _bands;
    MachineFigures _figures;
    // A replay in the last game played makes the next one free.
    bool _replayPending = false;
};

// How often each setting came out of the setting draw of new plays.
struct SettingDrawFigures {
    int level = 0;
    bool video = false;
    std::int64_t plays = 0;
    // Index 0 is setting 1.
    std::array<std::int64_t, 6> settei{};
};

// Draws the setting of that many new plays at the player's setting level,
// or after a video for a high setting (the guarantee then comes from the
// working database's M_Service).
SettingDrawFigures drawSettings(int setteiLevel, bool video, std::int64_t plays);

// One line of JSON each, without the line break.
std::string toJson(const MachineFigures& figures);
std::string toJson(const SettingDrawFigures& figures);

}  // namespace lumora::sim
