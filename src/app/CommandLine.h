#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "GameApp.h"

namespace lumora::app {

// Options that every subcommand shares.
struct GlobalOptions {
    // The player's data folder (the working database lives there); empty
    // means the platform's per-user data folder.
    std::filesystem::path dataDir;
    // Empty until looked up: the installed copy, else the build folder.
    std::filesystem::path assetDir;
};

// `lumora simulate`: the machine (--settei, --games), the setting draw
// (--setting-draw) or whole players (--campaign).
struct SimulateOptions {
    bool settingDraw = false;
    bool campaign = false;
    std::optional<int> settei;
    std::optional<long long> games;
    std::optional<int> level;
    std::optional<long long> plays;
    bool video = false;
    std::optional<int> players;
    std::optional<int> upgradePlays;
    std::string style = "all";
    std::string buy = "cheapest";
    bool noVideos = false;
    // Without it the draws come from the system's entropy.
    std::optional<std::uint64_t> seed;
};

struct CommandLine {
    GlobalOptions global;
    bool simulate = false;
    game::GameOptions game;
    SimulateOptions simulation;
};

// Parses the arguments into `line`. Returns the exit status when the
// program is to end at once: 0 after --help or --version, 2 after a bad
// option (with its message on standard error); nothing to go on.
std::optional<int> parseCommandLine(int argc, char** argv, CommandLine& line);

}  // namespace lumora::app
