// The lumora executable: parses the options and starts the game or a tool.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

#include "AssetFolder.h"
#include "CommandLine.h"
#include "GameApp.h"
#include "SimulateCommand.h"
#include "dbaccess/DatabaseError.h"
#include "dbaccess/DatabaseFolders.h"

namespace {

// The per-user data folder, as SDL_GetPrefPath("Pellwick", "LUMORA") gives it on Linux.
std::filesystem::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "Pellwick" / "LUMORA";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "Pellwick" / "LUMORA";
    }
    // No home (a service account, another system): SDL's per-user folder.
    if (const std::unique_ptr<char, decltype(&SDL_free)> pref(SDL_GetPrefPath("Pellwick", "LUMORA"),
                                                              &SDL_free);
        pref) {
        return pref.get();
    }
    return std::filesystem::current_path() / "LUMORA-data";
}

int run(int argc, char** argv) {
    lumora::app::CommandLine line;
    if (const auto status = lumora::app::parseCommandLine(argc, argv, line)) {
        return *status;
    }
    lumora::app::GlobalOptions& options = line.global;
    options.assetDir = lumora::app::findAssetFolder(options.assetDir, lumora::app::binaryFolder(),
                                                    LUMORA_DEFAULT_ASSET_DIR);
    if (options.dataDir.empty()) {
        options.dataDir = defaultDataDir();
    }
    std::error_code ec;
    std::filesystem::create_directories(options.dataDir, ec);
    lumora::setDatabaseFolders({options.dataDir, options.assetDir});
    if (line.simulate) {
        return lumora::app::runSimulateCommand(line.simulation);
    }
    line.game.dataDir = options.dataDir;
    line.game.assetDir = options.assetDir;
    return lumora::game::runGame(line.game);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const lumora::DatabaseError& error) {
        std::fprintf(stderr, "lumora: the game's database could not be used: %s\n", error.what());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "lumora: %s\n", error.what());
        return 1;
    }
}
