// The lumora executable: parses the options and starts the game or a tool.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "AssetFolder.h"
#include "CommandLine.h"
#include "GameApp.h"
#include "SimulateCommand.h"
#include "dbaccess/DatabaseError.h"
#include "dbaccess/DatabaseFolders.h"

namespace {

using lumora::app::ArgumentReader;
using lumora::app::GlobalOptions;
using lumora::app::UsageError;

constexpr const char* kUsage =
    "usage: lumora [--data-dir DIR] [--asset-dir DIR] [--headless] [--screen WxH] [--seed N]\n"
    "              [--script FILE] [--ads fill|nofill|fail]\n"
    "       lumora simulate --settei S --games N [--seed X]\n"
    "       lumora simulate --setting-draw --level L --plays N [--video] [--seed X]\n"
    "       lumora simulate --campaign [--plays N] [--players P] [--style all|300|ahead]\n"
    "                       [--buy cheapest|recommended] [--no-videos] [--upgrade-plays N]\n"
    "                       [--seed X]\n"
    "\n"
    "  --data-dir DIR   the player's data folder (default: the per-user data folder)\n"
    "  --asset-dir DIR  the folder with the packaged database, pictures and sounds\n"
    "  --headless       no window and no sound; a virtual clock of 1/60 s per frame\n"
    "  --screen WxH     the screen size in pixels (default 540x960)\n"
    "  --seed N         seeds the game's random numbers\n"
    "  --script FILE    runs a script of commands (wait, tap, press, release, key,\n"
    "                   screenshot, expect-text, expect-visible, expect-hidden, dump,\n"
    "                   repeat N ... end, quit), then quits\n"
    "  --ads MODE       fill: ads load and show; nofill: they fail to load;\n"
    "                   fail: they load but fail to open (default fill)\n";

// The per-user data folder, as SDL_GetPrefPath("Pellwick", "LUMORA") gives it on Linux.
std::filesystem::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "Pellwick" / "LUMORA";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "Pellwick" / "LUMORA";
    }
    return std::filesystem::current_path() / "LUMORA-data";
}

// Takes the global options out of the arguments, wherever they stand.
std::vector<std::string> takeGlobalOptions(int argc, char** argv, GlobalOptions& options) {
    std::vector<std::string> rest;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--data-dir" || arg == "--asset-dir") {
            if (i + 1 >= argc) {
                throw UsageError{arg + " needs a value"};
            }
            (arg == "--data-dir" ? options.dataDir : options.assetDir) = argv[++i];
        } else {
            rest.push_back(arg);
        }
    }
    return rest;
}

lumora::game::GameOptions readGameOptions(ArgumentReader& args, const GlobalOptions& global) {
    lumora::game::GameOptions options;
    options.dataDir = global.dataDir;
    options.assetDir = global.assetDir;
    while (!args.empty()) {
        const std::string arg = args.take();
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--screen") {
            const std::string size = args.value(arg);
            const auto x = size.find('x');
            const auto width = x == std::string::npos
                                   ? std::nullopt
                                   : lumora::app::parseInteger(size.substr(0, x));
            const auto height = x == std::string::npos
                                    ? std::nullopt
                                    : lumora::app::parseInteger(size.substr(x + 1));
            if (!width || !height || *width < 64 || *height < 64 || *width > 8192 ||
                *height > 8192) {
                throw UsageError{"--screen needs WIDTHxHEIGHT in pixels, 64 to 8192, not \"" +
                                 size + "\""};
            }
            options.screenWidth = static_cast<int>(*width);
            options.screenHeight = static_cast<int>(*height);
        } else if (arg == "--seed") {
            const std::string text = args.value(arg);
            const auto seed = lumora::app::parseInteger(text);
            if (!seed || *seed < 0) {
                throw UsageError{"--seed needs a non-negative number, not \"" + text + "\""};
            }
            options.seed = static_cast<std::uint64_t>(*seed);
        } else if (arg == "--script") {
            options.scriptPath = args.value(arg);
        } else if (arg == "--ads") {
            const std::string mode = args.value(arg);
            if (mode == "fill") {
                options.ads = lumora::game::AdFillMode::Fill;
            } else if (mode == "nofill") {
                options.ads = lumora::game::AdFillMode::NoFill;
            } else if (mode == "fail") {
                options.ads = lumora::game::AdFillMode::FailToOpen;
            } else {
                throw UsageError{"--ads needs fill, nofill or fail, not \"" + mode + "\""};
            }
        } else {
            throw UsageError{"unknown argument " + arg};
        }
    }
    return options;
}

int run(int argc, char** argv) {
    GlobalOptions options;
    ArgumentReader args(takeGlobalOptions(argc, argv, options));
    options.assetDir = lumora::app::findAssetFolder(options.assetDir, lumora::app::binaryFolder(),
                                                    LUMORA_DEFAULT_ASSET_DIR);
    if (options.dataDir.empty()) {
        options.dataDir = defaultDataDir();
    }
    std::error_code ec;
    std::filesystem::create_directories(options.dataDir, ec);
    lumora::setDatabaseFolders({options.dataDir, options.assetDir});

    if (!args.empty() && (args.peek() == "--help" || args.peek() == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (!args.empty() && args.peek() == "simulate") {
        args.take();
        return lumora::app::runSimulateCommand(args, options);
    }
    return lumora::game::runGame(readGameOptions(args, options));
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const UsageError& error) {
        std::fprintf(stderr, "lumora: %s (see lumora --help)\n", error.message.c_str());
        return 2;
    } catch (const lumora::DatabaseError& error) {
        std::fprintf(stderr, "lumora: the game's database could not be used: %s\n", error.what());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "lumora: %s\n", error.what());
        return 1;
    }
}
