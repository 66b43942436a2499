#include "SimulateCommand.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "dbaccess/DatabaseError.h"
#include "dbaccess/DatabaseFileName.h"
#include "dbaccess/DatabaseFolders.h"
#include "dbaccess/SqliteDatabase.h"
#include "sim/Campaign.h"
#include "sim/EconomyData.h"
#include "sim/Simulator.h"
#include "util/GameRandom.h"

namespace lumora::app {
namespace {

const std::set<std::string> kFlags = {"--setting-draw", "--video", "--campaign", "--no-videos"};
const std::set<std::string> kValueOptions = {"--settei", "--games", "--seed",
                                             "--level",  "--plays", "--players",
                                             "--style",  "--buy",   "--upgrade-plays"};
const std::set<std::string> kGameOptions = {"--settei", "--games", "--seed"};
const std::set<std::string> kDrawOptions = {"--setting-draw", "--level", "--plays", "--video",
                                            "--seed"};
const std::set<std::string> kCampaignOptions = {"--campaign",  "--plays",        "--players",
                                                "--style",     "--buy",          "--seed",
                                                "--no-videos", "--upgrade-plays"};

// Every option given, by name; a flag has an empty value.
std::map<std::string, std::string> readOptions(ArgumentReader& args) {
    std::map<std::string, std::string> given;
    while (!args.empty()) {
        const std::string name = args.take();
        const bool isFlag = kFlags.count(name) > 0;
        if (!isFlag && kValueOptions.count(name) == 0) {
            throw UsageError{"simulate: unknown argument " + name};
        }
        const std::string value = isFlag ? std::string() : args.value(name);
        if (!given.emplace(name, value).second) {
            throw UsageError{"simulate: " + name + " is given twice"};
        }
    }
    return given;
}

void allowOnly(const std::map<std::string, std::string>& given,
               const std::set<std::string>& allowed, const std::string& mode) {
    for (const auto& [name, value] : given) {
        if (allowed.count(name) == 0) {
            throw UsageError{"simulate: " + name + " is not an option of " + mode};
        }
    }
}

const std::string& required(const std::map<std::string, std::string>& given,
                            const std::string& name) {
    const auto found = given.find(name);
    if (found == given.end()) {
        throw UsageError{"simulate: " + name + " is required"};
    }
    return found->second;
}

long long integerIn(const std::string& name, const std::string& text, long long min, long long max,
                    const std::string& expected) {
    const auto value = parseInteger(text);
    if (!value || *value < min || *value > max) {
        throw UsageError{"simulate: " + name + " must be " + expected + ", not \"" + text + "\""};
    }
    return *value;
}

long long positiveCount(const std::map<std::string, std::string>& given, const std::string& name) {
    return integerIn(name, required(given, name), 1, LLONG_MAX, "a positive number");
}

void seedGenerator(const std::map<std::string, std::string>& given) {
    const auto found = given.find("--seed");
    if (found == given.end()) {
        gameRandom().seed(entropySeed());
        return;
    }
    gameRandom().seed(static_cast<std::uint64_t>(
        integerIn("--seed", found->second, 0, LLONG_MAX, "a non-negative number")));
}

int runGames(const std::map<std::string, std::string>& given) {
    allowOnly(given, kGameOptions, "simulate --settei");
    const auto settei = integerIn("--settei", required(given, "--settei"), 1, 6, "1 to 6");
    const long long games = positiveCount(given, "--games");
    seedGenerator(given);
    sim::MachineSimulator simulator(static_cast<GlobalData::SETTEI>(settei));
    simulator.play(games);
    std::puts(sim::toJson(simulator.figures()).c_str());
    return 0;
}

int runSettingDraw(const std::map<std::string, std::string>& given) {
    allowOnly(given, kDrawOptions, "simulate --setting-draw");
    const auto level =
        integerIn("--level", required(given, "--level"), INT_MIN, INT_MAX, "an integer");
    const long long plays = positiveCount(given, "--plays");
    seedGenerator(given);
    const bool video = given.count("--video") > 0;
    // The video guarantee is read from the shop; without a database every
    // draw would quietly fall back to the lowest guarantee.
    if (video && !SqliteDatabase::open(kDatabaseFileName).usable()) {
        throw DatabaseError("no working database to read the video guarantee from");
    }
    std::puts(sim::toJson(sim::drawSettings(static_cast<int>(level), video, plays)).c_str());
    return 0;
}

std::string choice(const std::map<std::string, std::string>& given, const std::string& name,
                   const std::set<std::string>& allowed, const std::string& fallback) {
    const auto found = given.find(name);
    if (found == given.end()) {
        return fallback;
    }
    if (allowed.count(found->second) == 0) {
        std::string names;
        for (const std::string& option : allowed) {
            names += (names.empty() ? "" : ", ") + option;
        }
        throw UsageError{"simulate: " + name + " must be one of " + names + ", not \"" +
                         found->second + "\""};
    }
    return found->second;
}

int countOr(const std::map<std::string, std::string>& given, const std::string& name,
            int fallback) {
    const auto found = given.find(name);
    if (found == given.end()) {
        return fallback;
    }
    return static_cast<int>(integerIn(name, found->second, 1, 1000000, "1 to 1000000"));
}

int runCampaign(const std::map<std::string, std::string>& given) {
    allowOnly(given, kCampaignOptions, "simulate --campaign");
    sim::CampaignOptions options;
    options.plays = countOr(given, "--plays", options.plays);
    options.players = countOr(given, "--players", options.players);
    options.upgradePlays = countOr(given, "--upgrade-plays", options.upgradePlays);
    options.videos = given.count("--no-videos") == 0;
    const std::string style = choice(given, "--style", {"all", "300", "ahead"}, "all");
    options.style = style == "300"     ? sim::PlayStyle::SHORT_300
                    : style == "ahead" ? sim::PlayStyle::AHEAD
                                       : sim::PlayStyle::ALL;
    options.buying = choice(given, "--buy", {"cheapest", "recommended"}, "cheapest") == "cheapest"
                         ? sim::BuyingPolicy::CHEAPEST_FIRST
                         : sim::BuyingPolicy::RECOMMENDED;
    // The shipped data, not the player's copy: a campaign starts as a new player.
    std::string problem;
    const auto data = sim::readEconomyData(databaseFolders().assetDir / kDatabaseFileName, problem);
    if (!data) {
        throw DatabaseError(problem);
    }
    seedGenerator(given);
    std::puts(sim::toJson(sim::runCampaign(*data, options)).c_str());
    return 0;
}

}  // namespace

int runSimulateCommand(ArgumentReader& args, [[maybe_unused]] const GlobalOptions& options) {
    const auto given = readOptions(args);
    if (given.count("--campaign") > 0) {
        return runCampaign(given);
    }
    if (given.count("--setting-draw") > 0) {
        return runSettingDraw(given);
    }
    return runGames(given);
}

}  // namespace lumora::app
