/*
 * Turns the program's arguments into a CommandLine with CLI11 and decides whether the program goes
 * on. The app carries the game's options and a simulate subcommand with its own, bound by
 * reference to variables that the parse fills in. Validators refuse badly formed values during the
 * parse; rules between simulate's options that the option table cannot express are checked
 * straight after it, inside the same try block, so they end the same way. Screen size and ads mode
 * arrive as text and are converted last.
 */
#include "CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>
#include <map>

namespace lumora::app {
namespace {

constexpr int kMinScreen = 64;
constexpr int kMaxScreen = 8192;
// Bounds --players, --upgrade-plays and, for a campaign, --plays. The option table lets --plays go
// up to kMaxSimulatedCount for setting draws, so the lower campaign limit is applied in
// checkSimulateModes.
constexpr int kMaxCampaignCount = 1000000;
// About 20 seconds of the machine's loop; a larger count is a typo, not a run.
constexpr long long kMaxSimulatedCount = 1000000000;
constexpr int kSetteiLevels = 5;

// One side of the size, as a plain decimal number that fills the whole text. std::from_chars skips
// no spaces and takes no plus sign, and the test on `end` refuses whatever follows the digits:
// "540px" stops at "p". Empty text and numbers past int come back as errors.
std::optional<int> screenSide(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < kMinScreen ||
        value > kMaxScreen) {
        return std::nullopt;
    }
    return value;
}

// "WIDTHxHEIGHT" in pixels.
std::optional<std::pair<int, int>> screenSize(const std::string& text) {
    // The first "x" splits the text, so "540x960x2" leaves "960x2" as the height, which screenSide
    // refuses.
    const auto x = text.find('x');
    if (x == std::string::npos) {
        return std::nullopt;
    }
    const auto width = screenSide(std::string_view(text).substr(0, x));
    const auto height = screenSide(std::string_view(text).substr(x + 1));
    if (!width || !height) {
        return std::nullopt;
    }
    return std::pair{*width, *height};
}

// CLI11 reads an empty string from a validator as success and other text as the error message. The
// size worked out here is dropped; parseCommandLine calls screenSize again to store it.
const CLI::Validator kScreenSize(
    [](const std::string& text) {
        return screenSize(text)
                   ? std::string()
                   : "needs WIDTHxHEIGHT in pixels, " + std::to_string(kMinScreen) + " to " +
                         std::to_string(kMaxScreen) + ", not \"" + text + "\"";
    },
    "WxH");

// CLI11's own check for this names the largest double as the upper bound.
const CLI::Validator kNonNegative(
    [](const std::string& text) {
        // Reading into an unsigned type makes std::from_chars refuse a minus sign, and a value
        // past 64 bits is an error instead of wrapping.
        std::uint64_t value = 0;
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        return error == std::errc() && stop == end && !text.empty()
                   ? std::string()
                   : "needs a non-negative whole number, not \"" + text + "\"";
    },
    "N");

// An empty folder name would silently mean the default folder.
const CLI::Validator kFolder(
    [](const std::string& text) {
        return text.empty() ? "needs a folder, not an empty name" : std::string();
    },
    "DIR");

// The keys are both the accepted values of --ads and the lookup table after the parse, so the
// default "fill" in parseCommandLine has to stay one of them, or at() would throw.
const std::map<std::string, game::AdFillMode> kAdModes = {
    {"fill", game::AdFillMode::Fill},
    {"nofill", game::AdFillMode::NoFill},
    {"fail", game::AdFillMode::FailToOpen},
};

// CLI11 words a value given to a flag as "verbose was given a disallowed
// flag override"; say it in the player's terms.
std::string flagMessage(const CLI::ParseError& error) {
    // The flag's name stands without dashes in front of the phrase, so the message for verbose
    // becomes "--verbose takes no value". A message that does not end with the phrase is returned
    // unchanged.
    const std::string text = error.what();
    const std::string override = " was given a disallowed flag override";
    const auto at = text.find(override);
    if (at == std::string::npos || at + override.size() != text.size()) {
        return text;
    }
    return "--" + text.substr(0, at) + " takes no value";
}

void addFolderOptions(CLI::App& command, GlobalOptions& global) {
    command
        .add_option("--data-dir", global.dataDir,
                    "the player's data folder (default: the per-user data folder)")
        ->check(kFolder);
    command
        .add_option("--asset-dir", global.assetDir,
                    "the folder with the packaged database, pictures and sounds")
        ->check(kFolder);
}

// The app keeps these references and writes through them during the parse, so `screen` and `ads`
// must outlive it.
void addGameOptions(CLI::App& app, game::GameOptions& options, std::string& screen,
                    std::string& ads) {
    app.add_flag("--headless", options.headless,
                 "no window and no sound; a virtual clock of 1/60 s per frame");
    app.add_option("--screen", screen, "the screen size in pixels (default 540x960)")
        ->check(kScreenSize);
    app.add_option("--seed", options.seed, "seeds the game's random numbers")->check(kNonNegative);
    app.add_flag("--verbose", options.verbose,
                 "adds the game's debug lines to the console and to its log file");
    app.add_option("--script", options.scriptPath,
                   "runs a script of commands (wait, tap, press, release, key, screenshot, "
                   "expect-text, expect-visible, expect-hidden, dump, repeat N ... end, quit), "
                   "then quits");
    app.add_option("--dump-file", options.dumpFile,
                   "on the signal USR1, writes the scene trees as JSON to this file (for tests "
                   "that drive the window from outside)");
    app.add_option("--ads", ads,
                   "fill: ads load and show; nofill: they fail to load; fail: they load but "
                   "fail to open (default fill)")
        ->check(CLI::IsMember(kAdModes));
}

// An exclusion counts in both directions, so it is declared on one side. A need runs one way:
// --level requires --setting-draw, while a draw without --level is caught in checkSimulateModes.
void addSimulateOptions(CLI::App& simulate, SimulateOptions& options) {
    CLI::Option* draw = simulate.add_flag("--setting-draw", options.settingDraw,
                                          "draws the settings of --plays plays at --level");
    CLI::Option* campaign =
        simulate.add_flag("--campaign", options.campaign, "plays whole players through the game");
    campaign->excludes(draw);
    simulate.add_option("--settei", options.settei, "the machine setting, 1 to 6")
        ->check(CLI::Range(1, 6))
        ->excludes(draw)
        ->excludes(campaign);
    const std::string most = std::to_string(kMaxSimulatedCount);
    simulate.add_option("--games", options.games, "games to play, 1 to " + most)
        ->check(CLI::Range(1LL, kMaxSimulatedCount))
        ->excludes(draw)
        ->excludes(campaign);
    simulate
        .add_option("--level", options.level,
                    "the player's setting level, 1 to " + std::to_string(kSetteiLevels))
        ->check(CLI::Range(1, kSetteiLevels))
        ->needs(draw);
    simulate.add_option("--plays", options.plays, "plays to draw (1 to " + most + ") or to play")
        ->check(CLI::Range(1LL, kMaxSimulatedCount));
    simulate.add_flag("--video", options.video, "every play after a rewarded video")->needs(draw);
    simulate.add_option("--players", options.players, "players of the campaign")
        ->check(CLI::Range(1, kMaxCampaignCount))
        ->needs(campaign);
    simulate
        .add_option("--upgrade-plays", options.upgradePlays,
                    "plays after which a player buys upgrades")
        ->check(CLI::Range(1, kMaxCampaignCount))
        ->needs(campaign);
    simulate.add_option("--style", options.style, "how long a player plays")
        ->check(CLI::IsMember({"all", "300", "ahead"}))
        ->needs(campaign);
    simulate.add_option("--buy", options.buy, "what a player buys first")
        ->check(CLI::IsMember({"cheapest", "recommended"}))
        ->needs(campaign);
    simulate.add_flag("--no-videos", options.noVideos, "players who watch no videos")
        ->needs(campaign);
    simulate.add_option("--seed", options.seed, "seeds the random numbers")->check(kNonNegative);
}

// What the option table cannot say: which options each mode needs.
void checkSimulateModes(const SimulateOptions& options) {
    // --plays serves two modes with different limits: a campaign with --plays 2000000 passes the
    // option's own range and is refused here.
    if (options.campaign) {
        if (options.plays && *options.plays > kMaxCampaignCount) {
            throw CLI::ValidationError(
                "--plays", "must be 1 to " + std::to_string(kMaxCampaignCount) + " for a campaign");
        }
        return;
    }
    if (options.settingDraw) {
        if (!options.level) {
            throw CLI::RequiredError("--level");
        }
        if (!options.plays) {
            throw CLI::RequiredError("--plays");
        }
        return;
    }
    // Neither flag was given, so this is the plain machine mode. A stray --plays is reported
    // before a missing --settei, which would point the player to the wrong mode.
    if (options.plays) {
        throw CLI::ValidationError("--plays", "is an option of --setting-draw and --campaign");
    }
    if (!options.settei) {
        throw CLI::RequiredError("--settei");
    }
    if (!options.games) {
        throw CLI::RequiredError("--games");
    }
}

}  // namespace

std::optional<int> parseCommandLine(int argc, char** argv, CommandLine& line) {
    CLI::App app("LUMORA, a pachislot game of the lamp type.", "lumora");
    // A flag takes no value: "--verbose=3" is refused rather than read as on
    // (subcommands made after this inherit it).
    app.option_defaults()->disable_flag_override();
    app.set_version_flag("--version", std::string("lumora ") + LUMORA_VERSION);
    addFolderOptions(app, line.global);
    std::string screen;
    std::string ads = "fill";
    addGameOptions(app, line.game, screen, ads);

    CLI::App* simulate = app.add_subcommand(
        "simulate",
        "plays games or whole players through the game's own logic and prints the "
        "figures as one line of JSON");
    addFolderOptions(*simulate, line.global);
    addSimulateOptions(*simulate, line.simulation);
    // The game's options belong to the game, not to a simulation.
    for (const char* name : {"--headless", "--screen", "--seed", "--script", "--ads"}) {
        // get_option throws for a name the app does not have, and this runs outside the try block,
        // so these names must match those in addGameOptions.
        simulate->excludes(app.get_option(name));
    }

    try {
        app.parse(argc, argv);
        line.simulate = simulate->parsed();
        if (line.simulate) {
            checkSimulateModes(line.simulation);
        }
    } catch (const CLI::CallForHelp& help) {
        // Help and version requests are exceptions derived from CLI::ParseError, so they must be
        // caught before it; otherwise they would print as errors and return 2. exit() prints the
        // text and gives status 0.
        return app.exit(help);
    } catch (const CLI::CallForAllHelp& help) {
        return app.exit(help);
    } catch (const CLI::CallForVersion& version) {
        return app.exit(version);
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "lumora: %s (see lumora --help)\n", flagMessage(error).c_str());
        return 2;
    }
    // Without --screen the text is empty, screenSize gives nothing and the sizes already in
    // line.game stay.
    if (const auto size = screenSize(screen)) {
        line.game.screenWidth = size->first;
        line.game.screenHeight = size->second;
    }
    line.game.ads = kAdModes.at(ads);
    return std::nullopt;
}

}  // namespace lumora::app
