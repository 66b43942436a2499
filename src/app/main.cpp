// The lumora executable: parses the options and starts the game or a tool.
#include <cstdio>
#include <exception>

#include "AssetFolder.h"
#include "CommandLine.h"
#include "GameApp.h"
#include "SimulateCommand.h"
#include "base/DataFolder.h"
#include "dbaccess/DatabaseError.h"
#include "dbaccess/DatabaseFolders.h"
#include "engine/Platform.h"

namespace {

int run(int argc, char** argv) {
    lumora::app::CommandLine line;
    if (const auto status = lumora::app::parseCommandLine(argc, argv, line)) {
        return *status;
    }
    lumora::app::GlobalOptions& options = line.global;
    options.assetDir = lumora::app::findAssetFolder(options.assetDir, lumora::app::binaryFolder(),
                                                    LUMORA_DEFAULT_ASSET_DIR);
    options.dataDir = lumora::dataFolderPath(options.dataDir, lumora::engine::preferencePath);
    lumora::setDatabaseFolders({options.dataDir, options.assetDir});
    if (line.simulate) {
        // A simulation can still read the packaged data where the folder
        // cannot be made; the game refuses to start without one.
        lumora::makeDataFolder(options.dataDir);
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
