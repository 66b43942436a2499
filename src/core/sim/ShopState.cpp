/*
 * Tracks which shop levels one player owns, and derives from them what can be bought next and how
 * a new play starts. A bought flag stands beside each entry of the level list, and the questions
 * are answered by scanning the two together. cheapestNext() and recommendedNext() return an entry
 * to hand to buy(), the one place that sets a flag. The list must be sorted by level within a
 * line, because the first unbought entry counts as the next level.
 */
#include "sim/ShopState.h"

#include <algorithm>
#include <map>

#include "main/MachineRules.h"

namespace lumora::sim {
namespace {

using Service = ShopState::Service;

// The order data/README.md recommends: a setting level early, the cheap
// lines between, the expensive levels last.
constexpr Service kRecommendedPath[] = {
    Service::START_MEDAL_PLUS,   Service::SETTEI_LEVEL,     Service::PLUS_GAME_COUNT,
    Service::CHANGE_RATE,        Service::SCREEN_TAP_SPIN,  Service::KOYAKU_COUNT,
    Service::START_MEDAL_PLUS,   Service::SETTEI_LEVEL,     Service::PLUS_GAME_COUNT,
    Service::CHANGE_RATE,        Service::START_MEDAL_PLUS, Service::RESULT_SETTEI_OPEN,
    Service::SETTEI_LEVEL,       Service::PLUS_GAME_COUNT,  Service::AD_MOVIE_SETTEI_UP,
    Service::START_MEDAL_PLUS,   Service::CHANGE_RATE,      Service::SETTEI_LEVEL,
    Service::AD_HIDDEN,          Service::PLUS_GAME_COUNT,  Service::START_MEDAL_PLUS,
    Service::AD_MOVIE_SETTEI_UP, Service::CHANGE_RATE,      Service::PLUS_GAME_COUNT,
    Service::AD_MOVIE_SETTEI_UP,
};

}  // namespace

// The list is held by reference and must outlive this object unchanged: the flags match it by
// index, and the returned pointers lead into it.
ShopState::ShopState(const std::vector<ShopLevel>& levels)
    : _levels(levels), _bought(levels.size(), false) {}

void ShopState::buy(const ShopLevel& level) {
    // Matches by line and level, not by address, so a copy of an entry works too; a level that is
    // not in the list changes nothing. Neither the order of levels nor buyable() is checked here,
    // so the caller should pass what the next-level methods return.
    const auto found = std::find_if(_levels.begin(), _levels.end(), [&](const ShopLevel& l) {
        return l.line == level.line && l.level == level.level;
    });
    if (found != _levels.end()) {
        _bought[static_cast<std::size_t>(found - _levels.begin())] = true;
    }
}

bool ShopState::buyable(const ShopLevel& level) const {
    return level.type != static_cast<int>(Service::AD_HIDDEN) ||
           lineComplete(Service::SETTEI_LEVEL);
}

const ShopLevel* ShopState::nextOf(Service type) const {
    for (std::size_t i = 0; i < _levels.size(); ++i) {
        if (_levels[i].type == static_cast<int>(type) && !_bought[i]) {
            // Only the first unbought level is a candidate. While it is locked the answer is null,
            // not a later level.
            return buyable(_levels[i]) ? &_levels[i] : nullptr;
        }
    }
    return nullptr;
}

const ShopLevel* ShopState::cheapestNext() const {
    const ShopLevel* cheapest = nullptr;
    std::map<int, bool> seenLine;
    for (std::size_t i = 0; i < _levels.size(); ++i) {
        const ShopLevel& level = _levels[i];
        if (_bought[i] || seenLine[level.line]) {
            continue;
        }
        // The line is marked at its first unbought level, before lock and price are looked at, so
        // a later level cannot jump the queue. With open levels at 500 and then 300 in one line,
        // only the 500 competes with the other lines.
        seenLine[level.line] = true;
        // The strict comparison keeps the earlier entry when prices are equal.
        if (buyable(level) && (cheapest == nullptr || level.price < cheapest->price)) {
            cheapest = &level;
        }
    }
    return cheapest;
}

const ShopLevel* ShopState::recommendedNext() const {
    std::map<Service, int> stepsOfLine;
    for (const Service type : kRecommendedPath) {
        // The nth mention of a type on the path asks for n bought levels of it. With one
        // START_MEDAL_PLUS and one SETTEI_LEVEL bought, the first two entries are met, and
        // PLUS_GAME_COUNT, with 0 bought against step 1, comes next.
        const int step = ++stepsOfLine[type];
        int bought = 0;
        for (std::size_t i = 0; i < _levels.size(); ++i) {
            bought += _levels[i].type == static_cast<int>(type) && _bought[i] ? 1 : 0;
        }
        if (bought < step) {
            // A step with nothing to offer, because its levels have run out or are locked, is
            // passed over, so it does not hold up the rest of the path.
            if (const ShopLevel* next = nextOf(type)) {
                return next;
            }
        }
    }
    return cheapestNext();
}

int ShopState::valueSum(Service type) const {
    int sum = 0;
    for (std::size_t i = 0; i < _levels.size(); ++i) {
        if (_bought[i] && _levels[i].type == static_cast<int>(type)) {
            sum += _levels[i].value;
        }
    }
    return sum;
}

int ShopState::highestValue(Service type) const {
    int highest = 0;
    for (std::size_t i = 0; i < _levels.size(); ++i) {
        if (_bought[i] && _levels[i].type == static_cast<int>(type)) {
            highest = std::max(highest, _levels[i].value);
        }
    }
    return highest;
}

int ShopState::lowestValue(Service type) const {
    int lowest = 0;
    for (std::size_t i = 0; i < _levels.size(); ++i) {
        if (_bought[i] && _levels[i].type == static_cast<int>(type)) {
            // 0 stands for nothing found yet, so the first bought value replaces it; a plain
            // minimum would stay at 0. This counts on values above 0.
            lowest = lowest == 0 ? _levels[i].value : std::min(lowest, _levels[i].value);
        }
    }
    return lowest;
}

bool ShopState::lineComplete(Service type) const {
    bool any = false;
    for (std::size_t i = 0; i < _levels.size(); ++i) {
        if (_levels[i].type == static_cast<int>(type)) {
            any = true;
            if (!_bought[i]) {
                return false;
            }
        }
    }
    // A type without levels is not complete. For the setting levels this means that the ads line
    // stays closed when the shop has none.
    return any;
}

PlayStart ShopState::playStart(const EconomyData& data) const {
    PlayStart start;
    // Medals and games add up over the bought levels, so values of 10 and 20 give 30 more. The
    // setting level is not a sum: the highest bought value replaces the new player's if it is
    // greater.
    start.startMedals = data.startMedals + valueSum(Service::START_MEDAL_PLUS);
    start.games = data.gamesPerPlay + valueSum(Service::PLUS_GAME_COUNT);
    start.setteiLevel = std::max(data.setteiLevel, highestValue(Service::SETTEI_LEVEL));
    const int boughtRate = lowestValue(Service::CHANGE_RATE);
    // A lower rate wins here, and a bought one cannot raise the new player's. The 0 for no
    // purchase has to be kept out of the minimum, or the rate itself would become 0.
    start.changeRate = boughtRate > 0 ? std::min(data.changeRate, boughtRate) : data.changeRate;
    start.videoGuarantee =
        std::max(rules::kVideoSetteiBaseGuarantee, highestValue(Service::AD_MOVIE_SETTEI_UP));
    return start;
}

bool ShopState::allBought() const {
    // Also true for an empty level list.
    return std::all_of(_bought.begin(), _bought.end(), [](bool b) { return b; });
}

bool ShopState::allBoughtBut(Service type) const {
    for (std::size_t i = 0; i < _levels.size(); ++i) {
        if (!_bought[i] && _levels[i].type != static_cast<int>(type)) {
            return false;
        }
    }
    return true;
}

}  // namespace lumora::sim
