/*
 * Builds the thinned graph of a play in two lists, the points held and those not yet saved. record
 * first settles the spacing for the game reached, thinning both lists when it has widened, and
 * only then decides whether the new point stays. restore replaces the points with stored ones and
 * works out the spacing from the last of them, while summary reads a copy and changes nothing.
 */
#include "main/SlumpGraph.h"

#include <algorithm>
#include <utility>

namespace lumora {
namespace {

bool isThinnedAway(const DSlumpGraphEntity& point, int stride) {
    return point.BonusType == 0 && point.GameCount % stride != 0;
}

}  // namespace

// Integer division sets the switch: game 512 gives 1, games 513 to 1025 give 2 (1025 / 2 is 512),
// and game 1026 gives 4.
int SlumpGraph::strideFor(int gameCount) {
    int stride = 1;
    while (gameCount / stride > POINT_CAP) {
        stride *= 2;
    }
    return stride;
}

void SlumpGraph::record(int gameCount, int medalDiff, int bonusType, int currentMedal) {
    const int stride = strideFor(gameCount);
    if (stride != _stride) {
        thinTo(stride);
    }
    const DSlumpGraphEntity point{gameCount, medalDiff, bonusType, currentMedal};
    if (!_points.empty() && _points.back().GameCount == gameCount) {
        // The same game paid again (a bonus paid on a continue): the later
        // figure holds, and a bonus mark is never dropped.
        DSlumpGraphEntity& last = _points.back();
        last.MedalDiff = medalDiff;
        last.CurrentMedal = currentMedal;
        last.BonusType = bonusType != 0 ? bonusType : last.BonusType;
        // If this game's first figure is still unsaved, the list now holds the game twice, the
        // later figure last.
        _unsaved.push_back(last);
        return;
    }
    if (isThinnedAway(point, _stride)) {
        return;
    }
    _points.push_back(point);
    _unsaved.push_back(point);
}

void SlumpGraph::restore(std::vector<DSlumpGraphEntity> stored) {
    _points = std::move(stored);
    _unsaved.clear();
    _stride = strideFor(_points.empty() ? 0 : _points.back().GameCount);
}

void SlumpGraph::clear() {
    _points.clear();
    _unsaved.clear();
    _stride = 1;
}

void SlumpGraph::thinTo(int stride) {
    _stride = stride;
    const auto away = [stride](const DSlumpGraphEntity& p) { return isThinnedAway(p, stride); };
    _points.erase(std::remove_if(_points.begin(), _points.end(), away), _points.end());
    _unsaved.erase(std::remove_if(_unsaved.begin(), _unsaved.end(), away), _unsaved.end());
}

std::vector<DSlumpGraphEntity> SlumpGraph::summary(int count, const DSlumpGraphEntity& last) const {
    std::vector<DSlumpGraphEntity> all = _points;
    if (all.empty() || all.back().GameCount < last.GameCount) {
        all.push_back(last);
    }
    if (count < 2 || static_cast<int>(all.size()) <= count) {
        return all;
    }
    // The point nearest each of `count` evenly spaced games, first and last included.
    std::vector<DSlumpGraphEntity> picked;
    const int first = all.front().GameCount;
    const int span = all.back().GameCount - first;
    std::size_t at = 0;
    for (int i = 0; i < count; ++i) {
        // Widened before the multiplication so that a long span cannot overflow. With games 1 to
        // 101 and a count of 5 the targets are 1, 26, 51, 76 and 101.
        const long long target = first + static_cast<long long>(span) * i / (count - 1);
        while (at + 1 < all.size() && all[at + 1].GameCount <= target) {
            ++at;
        }
        // A gap between points can hold several targets; its point is taken once, so fewer than
        // count may return.
        if (picked.empty() || picked.back().GameCount != all[at].GameCount) {
            picked.push_back(all[at]);
        }
    }
    return picked;
}

}  // namespace lumora
