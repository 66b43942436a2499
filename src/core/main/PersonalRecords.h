#pragma once

#include <optional>
#include <span>
#include <vector>

#include "dbaccess/access/DPersonalRecordAccess.h"
#include "dbaccess/entity/PlayerRecords.h"

// The player's bests over the settled plays: what one play reached of each
// kind, which of those beat the stored bests, and their writing.
namespace lumora::records {

using RECORD_TYPE = DPersonalRecordAccess::RECORD_TYPE;

// Every kind, in the order the history menu lists them.
inline constexpr RECORD_TYPE kRecordTypes[] = {
    RECORD_TYPE::MAX_GET_MEDAL, RECORD_TYPE::MAX_COMBO,     RECORD_TYPE::MAX_HAMARI,
    RECORD_TYPE::MAX_SETTEI,    RECORD_TYPE::FASTEST_BONUS,
};

struct Figure {
    RECORD_TYPE type = RECORD_TYPE::NONE;
    int value = 0;
};

// What a settled play counts for, one figure per kind it reached: a net
// gain, a chain, a run without a bonus, the setting when the result showed
// it, and the games to its first bonus. A play without any of them (a loss,
// no bonus) counts for nothing of that kind.
std::vector<Figure> figuresOfPlay(const DGameEntity& game,
                                  std::span<const DBonusHistoryEntity> bonuses, int medalDiff,
                                  bool setteiRevealed);

// A figure that beat the stored best of its kind, or set the first one.
struct NewRecord {
    RECORD_TYPE type = RECORD_TYPE::NONE;
    int value = 0;
    std::optional<int> previous;

    bool operator==(const NewRecord&) const = default;
};

// True when `value` is better than `best`: fewer games for the first
// bonus, more of everything else. A tie keeps the best that came first.
bool beats(RECORD_TYPE type, int value, int best);

// The figures that beat the stored bests.
std::vector<NewRecord> newRecords(std::span<const Figure> figures,
                                  std::span<const DPersonalRecordEntity> stored);

// Writes the play's new bests with its number and date and returns them. It
// runs inside the caller's transaction (the settlement's).
std::vector<NewRecord> updatePersonalRecords(std::span<const Figure> figures,
                                             const DPlayRecordEntity& play);

}  // namespace lumora::records
