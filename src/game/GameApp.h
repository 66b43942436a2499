#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/LocalAdService.h"

namespace lumora::game {

struct GameOptions {
    bool headless = false;
    int screenWidth = 540;
    int screenHeight = 960;
    std::filesystem::path dataDir;
    std::filesystem::path assetDir;
    std::filesystem::path scriptPath;
    std::filesystem::path dumpFile;
    std::optional<std::uint64_t> seed;
    AdFillMode ads = AdFillMode::Fill;
    // The game's debug lines reach the console too, not only its errors.
    bool verbose = false;
};

// Opens the window (or the headless target), runs the game and returns the
// process exit status.
int runGame(const GameOptions& options);

}  // namespace lumora::game
