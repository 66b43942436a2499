// The lumora executable: parses the options and starts the game or a tool.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "SimulateCommand.h"
#include "dbaccess/DatabaseError.h"
#include "dbaccess/DatabaseFolders.h"

namespace {

using lumora::app::ArgumentReader;
using lumora::app::GlobalOptions;
using lumora::app::UsageError;

constexpr const char* kUsage =
    "usage: lumora [--data-dir DIR] [--asset-dir DIR]\n"
    "       lumora simulate --settei S --games N [--seed X]\n"
    "       lumora simulate --setting-draw --level L --plays N [--video] [--seed X]\n"
    "\n"
    "  --data-dir DIR   the player's data folder (default: the per-user data folder)\n"
    "  --asset-dir DIR  the folder with the packaged database, pictures and sounds\n";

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

int run(int argc, char** argv) {
    GlobalOptions options;
    ArgumentReader args(takeGlobalOptions(argc, argv, options));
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
    if (!args.empty()) {
        throw UsageError{"unknown argument " + args.peek()};
    }
    std::fputs(kUsage, stdout);
    return 0;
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
