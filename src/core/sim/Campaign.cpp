/*
 * Simulates players going through a series of plays, with missions and shop purchases in between,
 * and separately measures what single shop upgrades are worth. runCampaign lets each Player
 * alternate title visits and plays, condenses the resulting tracks into averages and percentiles,
 * then compares plays before and after an upgrade from equal seeds. Both parts go through
 * playOnePlay, which builds fresh game objects and receives what carries over through its
 * arguments. They share the generator behind gameRandom(), which the measurement reseeds once the
 * players are done. toJson turns the finished report into text.
 */
#include "sim/Campaign.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

#include "base/GameRandom.h"
#include "dbaccess/access/DGameAccess.h"
#include "dbaccess/access/DHistoryAccess.h"
#include "dbaccess/access/MAchievementAccess.h"
#include "dbaccess/access/MServiceAccess.h"
#include "global/GlobalData.h"
#include "main/LocalData.h"
#include "main/MachineRules.h"
#include "main/MainDataController.h"
#include "main/PlayCycle.h"
#include "main/Settlement.h"
#include "sim/CyclePlayer.h"
#include "sim/MissionBook.h"
#include "sim/ShopState.h"

namespace lumora::sim {
namespace {

using Mission = MAchievementAccess::ACHIEVE_TYPE;
using Service = MServiceAccess::SERVICE_TYPE_ENUM;
using SETTEI = GlobalData::SETTEI;

using rules::kVideoSetteiHighCost;
using rules::kVideoSetteiHighMedals;
constexpr int kShortPlayGames = 300;
constexpr int kAheadMedals = 300;
// Past the first plays, whose favour rule would flatter every shop state.
constexpr int kMeasurePlayIndex = 10;
constexpr int kVideoPlaysFactor = 12;

// Lines whose effect is gold or games; the others change what the player
// sees (tap to play, the revealed setting, the grape counter, no ads).
constexpr Service kMeasuredLines[] = {Service::START_MEDAL_PLUS, Service::PLUS_GAME_COUNT,
                                      Service::CHANGE_RATE, Service::SETTEI_LEVEL,
                                      Service::AD_MOVIE_SETTEI_UP};

// What one play starts from. setupFor fills it from the shop but leaves video and settei at their
// defaults, for the caller to set.
struct PlaySetup {
    int playIndex = 1;
    int setteiLevel = 1;
    int changeRate = 70;
    // Without the video's medals: playOnePlay adds those itself when video is set, so including
    // them here would count them twice.
    int startMedals = 0;
    int games = 0;
    bool video = false;
    int videoGuarantee = rules::kVideoSetteiBaseGuarantee;
    PlayStyle style = PlayStyle::ALL;
    // 1 to 6 plays at that setting instead of drawing it.
    int settei = 0;
};

// The lifetime figures the missions of a play are counted against.
struct Lifetime {
    int games = 0;
    int bonuses = 0;
    // Sum of the medals in hand at the end of each play, starting medals included, so it is not
    // the net winnings.
    int medalsAtEnd = 0;
    int videos = 0;
    // A balance rather than a running total: playNext takes the cost of a video off it.
    int highPoints = 0;
};

struct PlayOutcome {
    // Gold for the net medals alone; mission rewards are collected later, at the title.
    int resultGold = 0;
    int games = 0;
    int bonuses = 0;
    int medalsAtEnd = 0;
    int highPoints = 0;
};

// Where the player stops on their own; the cycle refuses the games that
// cannot be played.
bool playerStops(const PlaySetup& setup, const DGameEntity& game, int startMedals) {
    switch (setup.style) {
        case PlayStyle::SHORT_300:
            return game.TotalGameCount >= kShortPlayGames;
        case PlayStyle::AHEAD:
            // startMedals includes a video's medals, so those do not count as being ahead. A play
            // begun with 1000 medals ends at 1300 or more.
            return game.CurrentMedal - startMedals >= kAheadMedals;
        case PlayStyle::ALL:
            break;
    }
    return false;
}

// One play through the game's own play cycle, every won bonus lined up at
// once, with the missions it asks for counted in the book.
PlayOutcome playOnePlay(const PlaySetup& setup, const Lifetime& lifetime, MissionBook& missions) {
    // Fresh objects for each play, so nothing leaks from one play into the next except through
    // setup, lifetime and missions.
    GlobalData globalData;
    LocalData local;
    MainDataController controller(local, globalData);
    controller.setSavingEnabled(false);
    local.dHistoryEntity.Idx = DHistoryAccess::lifetime();
    local.dHistoryEntity.PlayGameCount = setup.playIndex;
    local.dHistoryEntity.TotalGameCount = lifetime.games;
    // Lifetime::bonuses adds big and regular bonuses together, so this one field carries the sum
    // of both kinds.
    local.dHistoryEntity.TotalBigBonus = lifetime.bonuses;
    local.dHistoryEntity.TotalGetMedalCount = lifetime.medalsAtEnd;
    DGameEntity& game = local.dGameEntity;
    game.Idx = DGameAccess::standing();
    const int startMedals = setup.startMedals + (setup.video ? kVideoSetteiHighMedals : 0);
    game.CurrentMedal = startMedals;
    game.RemainingGameCount = setup.games;
    // A forced setting comes first and skips both draws, so it takes no number from the generator
    // here. Otherwise a video play draws under its guarantee and an ordinary one by its setting
    // level.
    const SETTEI settei = setup.settei != 0 ? static_cast<SETTEI>(setup.settei)
                          : setup.video ? controller.lotSetteiWithGuarantee(setup.videoGuarantee)
                                        : controller.lotSettei(setup.setteiLevel, false);
    // The setting goes into the record and, just below, to the controller; the two must name the
    // same one.
    game.Settei = static_cast<int>(settei);
    controller.setKoyakuRange(settei);
    // The favour rule of a first play and of a video play.
    local.yuguNow = setup.playIndex < 2 || setup.video;
    missions.check(Mission::GAME_START, setup.playIndex);

    PlayCycle cycle(local, controller);
    // Mission checks raised by the cycle are passed to the book with the figure they carry; other
    // effects are ignored here.
    CyclePlayer player(cycle, [&missions](const PlayEffect& effect) {
        if (effect.kind == PlayEffect::Kind::MISSION_CHECK) {
            missions.check(effect.mission, effect.a);
        }
    });
    player.begin(false);
    // The stop rule is asked before each game, so a player who has reached the goal does not play
    // one more. With style ALL it never stops the play, which then ends when playGame returns
    // false.
    while (!playerStops(setup, game, startMedals) && player.playGame()) {
    }

    PlayOutcome outcome;
    // The result screen's own figures: net medals (saturated at the edges)
    // and their gold.
    outcome.resultGold = Settlement::goldOf(Settlement::medalDiffOf(game.CurrentMedal, startMedals),
                                            setup.changeRate);
    outcome.games = game.TotalGameCount;
    outcome.bonuses = game.BigBonusCount + game.RegBonusCount;
    outcome.medalsAtEnd = game.CurrentMedal;
    outcome.highPoints = controller.getSetteiHighPoint(game.TotalGameCount);
    // lifetime still holds the figures from before this play, since playNext adds the outcome
    // afterwards. That is why the medals of this play are added here.
    missions.thresholdAll(Mission::GET_MEDAL_GRAND_TOTAL, lifetime.medalsAtEnd + game.CurrentMedal);
    return outcome;
}

PlaySetup setupFor(const EconomyData& data, const ShopState& shop, int playIndex, PlayStyle style) {
    const PlayStart start = shop.playStart(data);
    PlaySetup setup;
    setup.playIndex = playIndex;
    setup.style = style;
    setup.setteiLevel = start.setteiLevel;
    setup.changeRate = start.changeRate;
    setup.startMedals = start.startMedals;
    setup.games = start.games;
    setup.videoGuarantee = start.videoGuarantee;
    return setup;
}

// One player's way through the campaign, by play index.
struct PlayerTrack {
    // Index 0 is play 1. This is the result gold plus the mission rewards collected right after
    // that play; resultGold leaves the rewards out.
    std::vector<int> gold;
    std::vector<int> resultGold;
    std::vector<int> games;
    // Milestones hold the number of plays finished when they were reached, and stay empty if they
    // never were.
    std::optional<int> firstPurchase;
    // Slot k belongs to the setting level of value k + 2, so the four slots cover values 2 to 5.
    std::vector<std::optional<int>> setteiLevels = std::vector<std::optional<int>>(4);
    std::optional<int> wholeShop;
    std::optional<int> shopWithoutLooks;
    std::int64_t spent = 0;
};

// One simulated player with their own gold, shop and missions. The economy data and options are
// held by reference and must outlive the player.
class Player {
  public:
    Player(const EconomyData& data, const CampaignOptions& options)
        : _data(data), _options(options), _shop(data.shop), _missions(data.missions) {}

    // Each play is preceded by the title visit that follows the one before it. After the last play
    // the missions are still collected, so that its gold is complete, but nothing more is bought.
    PlayerTrack play() {
        for (int playIndex = 1; playIndex <= _options.plays; ++playIndex) {
            visitTitle(playIndex - 1);
            playNext(playIndex);
        }
        collectMissions(_options.plays);
        return _track;
    }

  private:
    // The title after play `after`: collect, buy, then maybe a video.
    void visitTitle(int after) {
        // Before the first play there is no gold to spend and no track entry to credit a reward
        // to.
        if (after == 0) {
            return;
        }
        // Collecting first lets the rewards be spent in the same visit. Missions completed by the
        // purchases themselves are paid at the next collection, and so count towards the following
        // play.
        collectMissions(after);
        buy(after);
    }

    void collectMissions(int after) {
        const int reward = _missions.collect();
        _gold += reward;
        // Exactly `after` plays are on the track at this point, so this is the entry of the play
        // just finished.
        _track.gold[static_cast<std::size_t>(after - 1)] += reward;
    }

    void buy(int after) {
        // Buys until the policy's next level is missing or too expensive. choose() compares the
        // price with the gold left after each purchase, so the balance is not overdrawn.
        while (const ShopLevel* level = choose()) {
            _gold -= level->price;
            _track.spent += level->price;
            _shop.buy(*level);
            // value_or keeps a play number already stored, so later purchases do not move the
            // milestone. The milestones below work the same way.
            _track.firstPurchase = _track.firstPurchase.value_or(after);
            recordMilestones(*level, after);
        }
    }

    const ShopLevel* choose() const {
        const ShopLevel* next = _options.buying == BuyingPolicy::CHEAPEST_FIRST
                                    ? _shop.cheapestNext()
                                    : _shop.recommendedNext();
        // Just the policy's one candidate is considered. If it costs 800 and the player has 500,
        // nothing is bought and the gold is saved, even if another line has a level for 300.
        return next != nullptr && next->price <= _gold ? next : nullptr;
    }

    void recordMilestones(const ShopLevel& level, int after) {
        // Values outside 2 to 5 have no slot in setteiLevels; value 3, for example, goes to slot
        // 1.
        if (level.type == static_cast<int>(Service::SETTEI_LEVEL) && level.value >= 2 &&
            level.value <= 5) {
            auto& reached = _track.setteiLevels[static_cast<std::size_t>(level.value - 2)];
            reached = reached.value_or(after);
        }
        // These tests read the shop after the purchase, so buy() must update it first. Once a line
        // is complete, its mission is reported again at each later purchase.
        if (_shop.lineComplete(Service::SETTEI_LEVEL)) {
            _missions.exact(Mission::SERVICE_LEVEL_MAX, 1);
        }
        if (_shop.lineComplete(Service::CHANGE_RATE)) {
            _missions.exact(Mission::SERVICE_LEVEL_MAX, 2);
        }
        if (_shop.allBoughtBut(Service::BACK_GROUND_DESIGN)) {
            _track.shopWithoutLooks = _track.shopWithoutLooks.value_or(after);
        }
        if (_shop.allBought()) {
            _track.wholeShop = _track.wholeShop.value_or(after);
        }
    }

    void playNext(int playIndex) {
        PlaySetup setup = setupFor(_data, _shop, playIndex, _options.style);
        // At most one video per play, paid from points earned in earlier plays. The cost is taken
        // and the video counted before the play starts.
        if (_options.videos && _lifetime.highPoints >= kVideoSetteiHighCost) {
            _lifetime.highPoints -= kVideoSetteiHighCost;
            ++_lifetime.videos;
            _missions.exact(Mission::VIEW_AD_MOVIE, _lifetime.videos);
            setup.video = true;
        }
        // The lifetime figures are updated after this call, because playOnePlay expects them
        // without the play it runs.
        const PlayOutcome outcome = playOnePlay(setup, _lifetime, _missions);
        _gold += outcome.resultGold;
        _track.gold.push_back(outcome.resultGold);
        _track.resultGold.push_back(outcome.resultGold);
        _track.games.push_back(outcome.games);
        _lifetime.games += outcome.games;
        _lifetime.bonuses += outcome.bonuses;
        _lifetime.medalsAtEnd += outcome.medalsAtEnd;
        _lifetime.highPoints += outcome.highPoints;
    }

    const EconomyData& _data;
    const CampaignOptions& _options;
    ShopState _shop;
    MissionBook _missions;
    Lifetime _lifetime;
    std::int64_t _gold = 0;
    PlayerTrack _track;
};

// Nearest rank; a missing value counts as never.
std::optional<int> percentile(std::vector<std::optional<int>> values, double q) {
    if (values.empty()) {
        return std::nullopt;
    }
    std::sort(values.begin(), values.end(), [](const auto& a, const auto& b) {
        return a.value_or(INT_MAX) < b.value_or(INT_MAX);
    });
    const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(values.size())));
    // Ranks count from 1; the lower bound keeps q = 0 on the first value.
    return values[std::max<std::size_t>(rank, 1) - 1];
}

PlayIndexSpread spreadOf(const std::vector<std::optional<int>>& values) {
    PlayIndexSpread spread;
    spread.p50 = percentile(values, 0.5);
    spread.p95 = percentile(values, 0.95);
    const auto reached = std::count_if(values.begin(), values.end(),
                                       [](const auto& value) { return value.has_value(); });
    spread.reachedShare =
        values.empty() ? 0.0 : static_cast<double>(reached) / static_cast<double>(values.size());
    return spread;
}

// Longest series of consecutive plays without gold: 5, 0, 0, 3, 0 gives 2.
int longestEmptyRun(const std::vector<int>& gold) {
    int longest = 0;
    int run = 0;
    for (const int g : gold) {
        run = g > 0 ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}

std::vector<PlayFigures> figuresByPlay(const std::vector<PlayerTrack>& tracks, int plays) {
    std::vector<PlayFigures> figures(static_cast<std::size_t>(plays));
    for (std::size_t i = 0; i < figures.size(); ++i) {
        std::vector<int> gold;
        double resultGold = 0.0;
        double games = 0.0;
        double shopDone = 0.0;
        // Play i + 1 follows the title visit after play i.
        const int visitBefore = static_cast<int>(i);
        for (const PlayerTrack& track : tracks) {
            gold.push_back(track.gold[i]);
            resultGold += track.resultGold[i];
            games += track.games[i];
            // A shop completed after play 7 counts from play 8 on, where i and visitBefore are
            // both 7.
            shopDone += track.wholeShop && *track.wholeShop <= visitBefore ? 1.0 : 0.0;
        }
        const double n = static_cast<double>(tracks.size());
        PlayFigures& f = figures[i];
        double sum = 0.0;
        for (const int g : gold) {
            sum += g;
        }
        f.meanGold = sum / n;
        f.emptyShare = static_cast<double>(std::count(gold.begin(), gold.end(), 0)) / n;
        std::nth_element(gold.begin(), gold.begin() + static_cast<std::ptrdiff_t>(gold.size() / 2),
                         gold.end());
        // With an even count this is the upper of the two middle values: 10, 20, 30, 40 gives 30,
        // where percentile() at 0.5 would give 20.
        f.medianGold = gold[gold.size() / 2];
        f.meanResultGold = resultGold / n;
        f.meanGames = games / n;
        f.shopDoneShare = shopDone / n;
    }
    return figures;
}

// Relative change, so 100 to 125 gives 0.25. Without a positive starting value there is no ratio,
// and the change is reported as 0.
double change(double before, double after) {
    return before > 0.0 ? (after - before) / before : 0.0;
}

struct Measured {
    double gold = 0.0;
    double games = 0.0;
};

// Common random numbers: every shop state plays the same draws, so that a
// difference is the upgrade's, not the luck's; and each play is played at
// every setting the draw can give, weighted by its chance, so that the
// setting draw adds no noise either.
Measured measure(const EconomyData& data, const ShopState& shop, bool video, int plays,
                 std::uint64_t seed) {
    PlaySetup setup = setupFor(data, shop, kMeasurePlayIndex, PlayStyle::ALL);
    setup.video = video;
    // The same kind of draw that playOnePlay would make for this setup, taken as weights instead
    // of being drawn.
    const auto widths = video ? MainDataController::setteiGuaranteeWidths(setup.videoGuarantee)
                              : MainDataController::setteiLevelWidths(setup.setteiLevel);
    const std::vector<MissionRow> noMissions;
    Measured measured;
    double weights = 0.0;
    for (int i = 0; i < plays; ++i) {
        for (std::size_t s = 0; s < widths.size(); ++s) {
            if (widths[s] <= 0) {
                continue;
            }
            // Reseeded for each setting as well as for each play: play i starts from the same
            // state under every setting and in every shop state measured with this seed.
            gameRandom().seed(seed + static_cast<std::uint64_t>(i));
            setup.settei = static_cast<int>(s) + 1;
            MissionBook missions(noMissions);
            const PlayOutcome outcome = playOnePlay(setup, Lifetime{}, missions);
            // Weighted mean: widths 3 and 1 with 100 and 200 gold give (300 + 200) / 4 = 125.
            // weights grows over all plays, so one division at the end covers both plays and
            // settings.
            measured.gold += widths[s] * static_cast<double>(outcome.resultGold);
            measured.games += widths[s] * static_cast<double>(outcome.games);
            weights += widths[s];
        }
    }
    if (weights > 0.0) {
        measured.gold /= weights;
        measured.games /= weights;
    }
    return measured;
}

bool isMeasuredLine(int type) {
    return std::any_of(std::begin(kMeasuredLines), std::end(kMeasuredLines),
                       [type](Service line) { return static_cast<int>(line) == type; });
}

std::vector<UpgradeEffect> measureUpgrades(const EconomyData& data, int plays, std::uint64_t seed) {
    std::vector<UpgradeEffect> effects;
    for (const ShopLevel& level : data.shop) {
        if (!isMeasuredLine(level.type)) {
            continue;
        }
        ShopState shop(data.shop);
        for (const ShopLevel& other : data.shop) {
            const bool lowerOfLine = other.line == level.line && other.level < level.level;
            // The shop a player would plausibly have at this point: the lower levels of the same
            // line whatever their price, and the levels of other lines that cost strictly less.
            // For a level at 1000, another line's level at 900 is owned and one at 1000 is not.
            if (lowerOfLine || (other.line != level.line && other.price < level.price)) {
                shop.buy(other);
            }
        }
        // For the guarantee line both measurements are video plays, so the difference shows the
        // better guarantee and not the video itself.
        const bool video = level.type == static_cast<int>(Service::AD_MOVIE_SETTEI_UP);
        // A guarantee only reweighs two or three settings, a small change
        // beside the spread of a play: it takes more plays to see it.
        const int levelPlays = video ? plays * kVideoPlaysFactor : plays;
        // Before and after must use the same seed and number of plays, or luck would enter the
        // difference.
        const Measured before = measure(data, shop, video, levelPlays, seed);
        shop.buy(level);
        const Measured after = measure(data, shop, video, levelPlays, seed);
        effects.push_back({level.line, level.level, level.type, level.price, before.gold,
                           after.gold, before.games, after.games});
    }
    return effects;
}

// A percentile that falls on players who never got there is written as null, which keeps it apart
// from any play number.
nlohmann::json spreadJson(const PlayIndexSpread& spread) {
    const auto value = [](const std::optional<int>& v) {
        return v ? nlohmann::json(*v) : nlohmann::json(nullptr);
    };
    return {
        {"p50", value(spread.p50)}, {"p95", value(spread.p95)}, {"reached", spread.reachedShare}};
}

const char* styleName(PlayStyle style) {
    switch (style) {
        case PlayStyle::SHORT_300:
            return "300";
        case PlayStyle::AHEAD:
            return "ahead";
        case PlayStyle::ALL:
            break;
    }
    return "all";
}

// Multiplies the changes of a line's levels, since each was measured against the level below it:
// +10% and then +20% give 1.1 * 1.2 - 1 = 0.32. A line without measured levels gives 0.
double compounded(const std::vector<UpgradeEffect>& upgrades, int line,
                  double (UpgradeEffect::*changeOf)() const) {
    double factor = 1.0;
    for (const UpgradeEffect& u : upgrades) {
        if (u.line == line) {
            factor *= 1.0 + (u.*changeOf)();
        }
    }
    return factor - 1.0;
}

}  // namespace

double UpgradeEffect::goldChange() const {
    return change(goldBefore, goldAfter);
}

double UpgradeEffect::gamesChange() const {
    return change(gamesBefore, gamesAfter);
}

double CampaignReport::lineGoldChange(int line) const {
    return compounded(upgrades, line, &UpgradeEffect::goldChange);
}

double CampaignReport::lineGamesChange(int line) const {
    return compounded(upgrades, line, &UpgradeEffect::gamesChange);
}

CampaignReport runCampaign(const EconomyData& data, const CampaignOptions& options) {
    CampaignReport report;
    report.options = options;
    std::vector<PlayerTrack> tracks;
    tracks.reserve(static_cast<std::size_t>(options.players));
    for (int p = 0; p < options.players; ++p) {
        // Players run one after another on the same generator without reseeding, so each gets
        // different draws.
        tracks.push_back(Player(data, options).play());
    }
    report.plays = figuresByPlay(tracks, options.plays);

    std::vector<std::optional<int>> runs;
    std::vector<std::optional<int>> first;
    std::vector<std::optional<int>> whole;
    std::vector<std::optional<int>> withoutLooks;
    // One list per slot of PlayerTrack::setteiLevels; the sizes must match.
    std::vector<std::vector<std::optional<int>>> levels(4);
    double spent = 0.0;
    for (const PlayerTrack& track : tracks) {
        runs.emplace_back(longestEmptyRun(track.gold));
        first.push_back(track.firstPurchase);
        whole.push_back(track.wholeShop);
        withoutLooks.push_back(track.shopWithoutLooks);
        for (std::size_t k = 0; k < levels.size(); ++k) {
            levels[k].push_back(track.setteiLevels[k]);
        }
        spent += static_cast<double>(track.spent);
    }
    // Each player adds a value to runs, so the fallback to 0 applies just when there are no
    // players.
    report.longestEmptyRunP50 = percentile(runs, 0.5).value_or(0);
    report.longestEmptyRunP95 = percentile(runs, 0.95).value_or(0);
    report.firstPurchase = spreadOf(first);
    report.wholeShop = spreadOf(whole);
    report.shopWithoutLooks = spreadOf(withoutLooks);
    for (const auto& reached : levels) {
        report.setteiLevels.push_back(spreadOf(reached));
    }
    report.meanGoldSpent = tracks.empty() ? 0.0 : spent / static_cast<double>(tracks.size());
    for (const ShopLevel& level : data.shop) {
        report.shopTotal += level.price;
    }

    // The seed is drawn from the generator after the players' plays, so a run started from a fixed
    // seed also fixes the measurement.
    report.upgrades = measureUpgrades(data, options.upgradePlays, gameRandom().next());
    return report;
}

std::string toJson(const CampaignReport& report) {
    nlohmann::json plays = nlohmann::json::array();
    for (const PlayFigures& f : report.plays) {
        // The gold of a track is result gold plus mission rewards, so the difference of the means
        // is the mission share. Each figure is rounded by itself: 10.6 made of 5.3 and 5.3 is
        // written as 11, 5 and 5.
        plays.push_back({{"mean_gold", std::round(f.meanGold)},
                         {"median_gold", f.medianGold},
                         {"empty_share", f.emptyShare},
                         {"mean_result_gold", std::round(f.meanResultGold)},
                         {"mean_mission_gold", std::round(f.meanGold - f.meanResultGold)},
                         {"mean_games", std::round(f.meanGames)},
                         {"shop_done_share", f.shopDoneShare}});
    }
    nlohmann::json levels = nlohmann::json::object();
    for (std::size_t k = 0; k < report.setteiLevels.size(); ++k) {
        // The key is the level's value, not the slot: slots 0 to 3 become "2" to "5".
        levels[std::to_string(k + 2)] = spreadJson(report.setteiLevels[k]);
    }
    nlohmann::json upgrades = nlohmann::json::array();
    for (const UpgradeEffect& u : report.upgrades) {
        upgrades.push_back({{"line", u.line},
                            {"level", u.level},
                            {"type", u.type},
                            {"price", u.price},
                            {"gold_before", std::round(u.goldBefore)},
                            {"gold_after", std::round(u.goldAfter)},
                            {"games_before", std::round(u.gamesBefore)},
                            {"games_after", std::round(u.gamesAfter)},
                            {"gold_change", u.goldChange()},
                            {"games_change", u.gamesChange()}});
    }
    nlohmann::json lines = nlohmann::json::object();
    // A line comes up once per measured level; each pass writes the same compounded figures under
    // the same key.
    for (const UpgradeEffect& u : report.upgrades) {
        lines[std::to_string(u.line)] = {{"gold_change", report.lineGoldChange(u.line)},
                                         {"games_change", report.lineGamesChange(u.line)}};
    }
    const CampaignOptions& o = report.options;
    const nlohmann::json json = {
        {"players", o.players},
        {"plays", o.plays},
        {"style", styleName(o.style)},
        {"buying", o.buying == BuyingPolicy::CHEAPEST_FIRST ? "cheapest" : "recommended"},
        {"videos", o.videos},
        {"per_play", plays},
        {"longest_empty_run",
         {{"p50", report.longestEmptyRunP50}, {"p95", report.longestEmptyRunP95}}},
        {"first_purchase", spreadJson(report.firstPurchase)},
        {"settei_level", levels},
        {"whole_shop", spreadJson(report.wholeShop)},
        {"shop_without_looks", spreadJson(report.shopWithoutLooks)},
        {"shop_total", report.shopTotal},
        {"mean_gold_spent", std::round(report.meanGoldSpent)},
        {"upgrades", upgrades},
        {"lines", lines}};
    return json.dump();
}

}  // namespace lumora::sim
