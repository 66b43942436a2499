/*
 * Keeps one player's missions as indices into the row list given at construction. check() picks
 * the rule for a type, and the rules finish rows through complete(), which marks the row and
 * queues it. collect() pays out the queue and empties it, while the marks stay, so a finished
 * mission is not completed again by its rule.
 */
#include "sim/MissionBook.h"

#include "util/MissionReward.h"

namespace lumora::sim {
namespace {

// Lets rowsOf() return a reference even for a type outside the table.
const std::vector<std::size_t> kNoRows;

std::size_t indexOf(MissionBook::Type type) {
    return static_cast<std::size_t>(type);
}

}  // namespace

// Keeps a reference to the rows, not a copy: the caller's list must outlive the book and stay
// unchanged, since the indices point into it.
MissionBook::MissionBook(const std::vector<MissionRow>& rows)
    : _rows(rows), _completed(rows.size(), false) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto type = static_cast<std::size_t>(rows[i].type);
        // The cast turns a negative type into a huge number, so this one test leaves out negative
        // types as well as those from kTypes up.
        if (type < kTypes) {
            _byType[type].push_back(i);
        }
    }
}

const std::vector<std::size_t>& MissionBook::rowsOf(Type type) const {
    return indexOf(type) < kTypes ? _byType[indexOf(type)] : kNoRows;
}

void MissionBook::complete(std::size_t row) {
    _completed[row] = true;
    _waiting.push_back(row);
}

void MissionBook::check(Type type, int value) {
    switch (type) {
        case Type::GAME_START:
        case Type::FIRST_BONUS:
        case Type::BONUS_TOTAL_COUNT:
        case Type::SPECIAL_PEKA:
        case Type::VIEW_AD_MOVIE:
            exact(type, value);
            break;
        case Type::SERVICE_LEVEL_MAX:
            // The checker looks these up among the lamp missions; the shop
            // completes them itself.
            exact(Type::SPECIAL_PEKA, value);
            break;
        case Type::BONUS_COMBO:
            if (value >= 3) {
                exact(type, value);
            }
            break;
        case Type::GET_MEDAL_IN_GAME:
            // Integer division rounds down: 250 medals count as 200, and 99 as 0.
            threshold(type, value / 100 * 100);
            break;
        case Type::GAME_COUNT_GRAND_TOTAL:
        case Type::GET_MEDAL_GRAND_TOTAL:
        case Type::HAMARI:
            threshold(type, value);
            break;
        case Type::SPECIAL_PEKA_1G:
            lampAfterBonus(value);
            break;
    }
}

void MissionBook::exact(Type type, int value) {
    for (const std::size_t row : rowsOf(type)) {
        if (_rows[row].value == value) {
            if (!_completed[row]) {
                complete(row);
            }
            // The first row with the value settles the check, completed or not; a later row with
            // the same value is not reached.
            return;
        }
    }
}

// Rows of a threshold type rise with their numbers, and only this walk
// completes them, so the first open row is the only candidate.
void MissionBook::threshold(Type type, int value) {
    const auto& rows = rowsOf(type);
    std::size_t& next = _nextOpen[indexOf(type)];
    // With open rows at 100 and 200, a value of 250 completes only the first; the second waits for
    // the next check that reaches it.
    if (next < rows.size() && _rows[rows[next]].value <= value) {
        complete(rows[next]);
        ++next;
    }
}

void MissionBook::thresholdAll(Type type, int value) {
    const auto& rows = rowsOf(type);
    std::size_t& next = _nextOpen[indexOf(type)];
    // Moves the same _nextOpen as threshold(), so the two can be mixed on one type without
    // completing a row twice. With open rows at 100 and 200, a value of 250 completes both at
    // once.
    while (next < rows.size() && _rows[rows[next]].value <= value) {
        complete(rows[next]);
        ++next;
    }
}

void MissionBook::lampAfterBonus(int gamesSinceBonus) {
    const auto& rows = rowsOf(Type::SPECIAL_PEKA_1G);
    // Only the first row of the type is looked at, and its value is an upper limit: with a value
    // of 1, 0 or 1 games pass and 2 do not.
    if (!rows.empty() && !_completed[rows.front()] &&
        gamesSinceBonus <= _rows[rows.front()].value) {
        complete(rows.front());
    }
}

std::vector<int> MissionBook::completedNumbers() const {
    std::vector<int> numbers;
    for (std::size_t row = 0; row < _rows.size(); ++row) {
        if (_completed[row]) {
            numbers.push_back(_rows[row].number);
        }
    }
    return numbers;
}

int MissionBook::collect() {
    int gold = 0;
    for (const std::size_t row : _waiting) {
        gold += missionRewardGold(_rows[row].rank);
    }
    _waiting.clear();
    return gold;
}

}  // namespace lumora::sim
