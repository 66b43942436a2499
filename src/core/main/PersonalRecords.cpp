/*
 * Reduces a settled play to at most one value per kind of record and keeps those that improve on
 * the stored rows. figuresOfPlay builds the values, newRecords filters them through beats, and
 * updatePersonalRecords loads the stored rows, runs that filter and writes what is left. Nothing
 * is remembered between calls.
 */
#include "main/PersonalRecords.h"

#include <algorithm>

namespace lumora::records {

std::vector<Figure> figuresOfPlay(const DGameEntity& game,
                                  std::span<const DBonusHistoryEntity> bonuses, int medalDiff,
                                  bool setteiRevealed) {
    std::vector<Figure> figures;
    // The flag alone decides: the 0 passed for a play without bonuses must be dropped here, since
    // as a FASTEST_BONUS it would beat every positive best.
    const auto add = [&figures](RECORD_TYPE type, int value, bool reached) {
        if (reached) {
            figures.push_back({type, value});
        }
    };
    add(RECORD_TYPE::MAX_GET_MEDAL, medalDiff, medalDiff > 0);
    add(RECORD_TYPE::MAX_COMBO, game.ComboCountCurrentMax, game.ComboCountCurrentMax > 0);
    add(RECORD_TYPE::MAX_HAMARI, game.NoBonusGameCurrentMax, game.NoBonusGameCurrentMax > 0);
    // An unrevealed setting stays unknown to the player: it is no best of theirs.
    add(RECORD_TYPE::MAX_SETTEI, game.Settei,
        setteiRevealed && game.Settei >= 1 && game.Settei <= 6);
    // The first entry's games count from the play's first game.
    add(RECORD_TYPE::FASTEST_BONUS, bonuses.empty() ? 0 : bonuses.front().GameCount,
        !bonuses.empty() && bonuses.front().GameCount > 0);
    return figures;
}

// With 12 against a best of 30, FASTEST_BONUS gives true and the other kinds false.
bool beats(RECORD_TYPE type, int value, int best) {
    return type == RECORD_TYPE::FASTEST_BONUS ? value < best : value > best;
}

std::vector<NewRecord> newRecords(std::span<const Figure> figures,
                                  std::span<const DPersonalRecordEntity> stored) {
    std::vector<NewRecord> found;
    for (const Figure& figure : figures) {
        const auto best =
            std::find_if(stored.begin(), stored.end(), [&figure](const DPersonalRecordEntity& r) {
                return r.RecordType == static_cast<int>(figure.type);
            });
        // An empty previous marks a first best, distinct from a stored best of 0.
        if (best == stored.end()) {
            found.push_back({figure.type, figure.value, std::nullopt});
        } else if (beats(figure.type, figure.value, best->RecordValue)) {
            found.push_back({figure.type, figure.value, best->RecordValue});
        }
    }
    return found;
}

std::vector<NewRecord> updatePersonalRecords(std::span<const Figure> figures,
                                             const DPlayRecordEntity& play) {
    DPersonalRecordAccess access;
    // Read before the writes, so previous holds the best being beaten.
    const auto stored = access.selectData(DPersonalRecordAccess::D_PERSONAL_RECORD_SELECT_ALL);
    const std::vector<NewRecord> found = newRecords(figures, stored);
    for (const NewRecord& record : found) {
        // The values are positional; keep their order in step with the row type.
        access.insertData({static_cast<int>(record.type), record.value, play.PlayNo, play.PlayYear,
                           play.PlayMonth, play.PlayDay});
    }
    return found;
}

}  // namespace lumora::records
