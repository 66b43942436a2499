#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/EconomyData.h"

namespace lumora::sim {

// How a simulated player plays each play: every game until the games or the
// medals run out, 300 games at most, or until 300 medals ahead.
enum class PlayStyle { ALL, SHORT_300, AHEAD };
// Which upgrade a simulated player buys at the title: the cheapest level
// affordable, again and again; or the next step of the recommended path,
// saving up for it.
enum class BuyingPolicy { CHEAPEST_FIRST, RECOMMENDED };

struct CampaignOptions {
    int players = 1000;
    int plays = 100;
    PlayStyle style = PlayStyle::ALL;
    BuyingPolicy buying = BuyingPolicy::CHEAPEST_FIRST;
    // Whether the player watches a video for a high setting whenever the
    // high-setting points allow it.
    bool videos = true;
    // Plays per shop state (each at every setting it can draw) when the
    // effect of each upgrade is measured.
    int upgradePlays = 300;
};

// p50 and p95 over the players of the play index at which something first
// happened (1-based, counting the title visit after play n as n); nullopt
// where that share of players never got there.
struct PlayIndexSpread {
    std::optional<int> p50;
    std::optional<int> p95;
    double reachedShare = 0.0;
};

// Gold a player received for one play index: the result's gold plus the
// missions collected at the title after it.
struct PlayFigures {
    double meanGold = 0.0;
    int medianGold = 0;
    double emptyShare = 0.0;
    double meanResultGold = 0.0;
    double meanGames = 0.0;
    // Players who had bought the whole shop before this play.
    double shopDoneShare = 0.0;
};

// What one level of a gold line changes for a player who buys the cheapest
// level first: mean result gold and games per play in the shop state in
// which such a player buys it (every cheaper level bought), without and
// with it, on the same draws. The video line is measured on video plays.
struct UpgradeEffect {
    int line = 0;
    int level = 0;
    int type = 0;
    int price = 0;
    double goldBefore = 0.0;
    double goldAfter = 0.0;
    double gamesBefore = 0.0;
    double gamesAfter = 0.0;

    double goldChange() const;
    double gamesChange() const;
};

struct CampaignReport {
    CampaignOptions options;
    std::vector<PlayFigures> plays;
    int longestEmptyRunP50 = 0;
    int longestEmptyRunP95 = 0;
    PlayIndexSpread firstPurchase;
    // Setting levels 2 to 5 (index 0 is level 2).
    std::vector<PlayIndexSpread> setteiLevels;
    PlayIndexSpread wholeShop;
    // Every line but the cabinet looks, which pay nothing.
    PlayIndexSpread shopWithoutLooks;
    // Gold bought by the last play, mean over the players, and the total.
    double meanGoldSpent = 0.0;
    std::int64_t shopTotal = 0;
    std::vector<UpgradeEffect> upgrades;

    // The change of a whole line, its levels' changes compounded.
    double lineGoldChange(int line) const;
    double lineGamesChange(int line) const;
};

// Plays the players through their plays with the game's own lottery, stops
// and payouts, the setting draw of their level, running out of medals, the
// result's gold, the missions and their rewards, and the buying policy.
// Draws come from the game's generator, seeded by the caller.
CampaignReport runCampaign(const EconomyData& data, const CampaignOptions& options);

// One line of JSON, without the line break.
std::string toJson(const CampaignReport& report);

}  // namespace lumora::sim
