/*
 * Runs one of three simulations from options that parseCommandLine has already checked, and prints
 * its result to standard output. Each run seeds the shared generator before it draws, so a given
 * seed repeats the run. Database trouble is thrown as DatabaseError before anything is printed,
 * which leaves no partial JSON.
 */
#include "SimulateCommand.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "base/GameRandom.h"
#include "dbaccess/DatabaseError.h"
#include "dbaccess/DatabaseFileName.h"
#include "dbaccess/DatabaseFolders.h"
#include "dbaccess/SqliteDatabase.h"
#include "sim/Campaign.h"
#include "sim/EconomyData.h"
#include "sim/Simulator.h"

namespace lumora::app {
namespace {

void seedGenerator(const SimulateOptions& options) {
    // Tests whether a seed was given, not its value, so --seed 0 is a fixed seed like any other.
    gameRandom().seed(options.seed ? *options.seed : entropySeed());
}

int runGames(const SimulateOptions& options) {
    seedGenerator(options);
    // Both optionals are dereferenced unchecked: checkSimulateModes has required them for this
    // mode.
    sim::MachineSimulator simulator(static_cast<GlobalData::SETTEI>(*options.settei));
    simulator.play(*options.games);
    std::puts(sim::toJson(simulator.figures()).c_str());
    return 0;
}

int runSettingDraw(const SimulateOptions& options) {
    seedGenerator(options);
    // The video guarantee is read from the shop; without a database every
    // draw would quietly fall back to the lowest guarantee.
    if (options.video && !SqliteDatabase::open(kDatabaseFileName).usable()) {
        throw DatabaseError("no working database to read the video guarantee from");
    }
    std::puts(
        sim::toJson(sim::drawSettings(*options.level, options.video, *options.plays)).c_str());
    return 0;
}

int runCampaign(const SimulateOptions& given) {
    sim::CampaignOptions options;
    // The cast loses nothing, as the parse caps a campaign's plays at 1000000. Values not given
    // keep the defaults of CampaignOptions.
    options.plays = given.plays ? static_cast<int>(*given.plays) : options.plays;
    options.players = given.players.value_or(options.players);
    options.upgradePlays = given.upgradePlays.value_or(options.upgradePlays);
    options.videos = !given.noVideos;
    // The option's check admits just three words, so the last branch means "all".
    options.style = given.style == "300"     ? sim::PlayStyle::SHORT_300
                    : given.style == "ahead" ? sim::PlayStyle::AHEAD
                                             : sim::PlayStyle::ALL;
    options.buying = given.buy == "cheapest" ? sim::BuyingPolicy::CHEAPEST_FIRST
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

// The two flags exclude each other on the command line, so the order of these tests decides
// nothing.
int runSimulateCommand(const SimulateOptions& options) {
    if (options.campaign) {
        return runCampaign(options);
    }
    if (options.settingDraw) {
        return runSettingDraw(options);
    }
    return runGames(options);
}

}  // namespace lumora::app
