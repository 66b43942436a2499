/*
 * Turns a figure of the game into at most one mission number per check. findAchievement picks the
 * check by type; most checks match the figure exactly against a row, while the medal, game-count
 * and HAMARI ones climb a ladder of thresholds held in memory beside its completed flags. Those
 * flags only spare work: before a ladder or exact-value check returns a mission, it reads
 * M_Achievement for merged completions and D_Achievement for pending ones. checkAchievement also
 * writes the completion, whereas findAchievement leaves that to its caller but still changes the
 * flags.
 */
#include "util/AchievementCheckUtil.h"

#include "base/LocalClock.h"

namespace lumora {
namespace {

// These two numbers are both the AchievementValue of the FIRST_BONUS rows and the figure passed in
// for that type, so rows and callers must keep the same numbering.
constexpr int kFirstReg = 1;
constexpr int kFirstBig = 2;
// A combo below this never completes a mission.
constexpr int kMinComboCount = 3;

int typeValue(MAchievementAccess::ACHIEVE_TYPE type) {
    return static_cast<int>(type);
}

}  // namespace

AchievementCheckUtil::AchievementCheckUtil() {
    // Loads the lists only. The first-bonus flags stay false until initAchieveCompStatus runs or a
    // first bonus is found, which costs extra queries but no wrong answer, as checkExactValue
    // reads the tables anyway.
    initAchieveArray();
}

int AchievementCheckUtil::checkAchievement(ACHIEVE_TYPE achieveType, int val) {
    const int result = findAchievement(achieveType, val);
    if (result != NO_ACHIEVEMENT) {
        insertDAchieveData(result);
    }
    return result;
}

// Not a pure query: the ladder checks and the first-bonus check flag what they return, so a second
// call with the same figure can give the next open mission or none. What val means depends on the
// type: a count, a bonus kind, medals or games.
int AchievementCheckUtil::findAchievement(ACHIEVE_TYPE achieveType, int val) {
    int result = NO_ACHIEVEMENT;
    switch (achieveType) {
        case ACHIEVE_TYPE::GAME_START:
            result = _checkGameStart(val);
            break;
        case ACHIEVE_TYPE::FIRST_BONUS:
            result = _checkFirstBonus(val);
            break;
        case ACHIEVE_TYPE::BONUS_TOTAL_COUNT:
            result = _checkBonusCountGrandTotal(val);
            break;
        case ACHIEVE_TYPE::GAME_COUNT_GRAND_TOTAL:
            result = _checkGameCountGrandTotal(val);
            break;
        case ACHIEVE_TYPE::GET_MEDAL_IN_GAME:
            result = _checkGetMedalInGame(val);
            break;
        case ACHIEVE_TYPE::GET_MEDAL_GRAND_TOTAL:
            result = _checkGetMedalGrandTotal(val);
            break;
        case ACHIEVE_TYPE::HAMARI:
            result = _checkHamari(val);
            break;
        case ACHIEVE_TYPE::BONUS_COMBO:
            result = _checkBonusCombo(val);
            break;
        case ACHIEVE_TYPE::SPECIAL_PEKA_1G:
            result = _checkSpecialPekaIchiGame(val);
            break;
        // Both types are looked up among the SPECIAL_PEKA rows, so val selects the mission there
        // by its AchievementValue.
        case ACHIEVE_TYPE::SPECIAL_PEKA:
        case ACHIEVE_TYPE::SERVICE_LEVEL_MAX:
            result = _checkSpecialPeka(val);
            break;
        case ACHIEVE_TYPE::VIEW_AD_MOVIE:
            result = _checkViewAdMovie(val);
            break;
        default:
            break;
    }
    return result;
}

DAchievementEntity AchievementCheckUtil::completionNow(int achieveNo) {
    // The clock is read once so that all six fields belong to the same moment, even across a
    // minute or midnight.
    const LocalDateTime now = localNow();
    return {achieveNo, now.year, now.month, now.day, now.hour, now.minute, now.second};
}

void AchievementCheckUtil::insertDAchieveData(int achieveNo) {
    _dAchievementAccs.insertData(completionNow(achieveNo));
}

// Rereading replaces the ladder flags set in memory with the table's state, which reopens a
// threshold that was returned but never written. The bonus-count list needs no flags because its
// check reads the row's state on every match. The first-bonus flags are left alone.
void AchievementCheckUtil::initAchieveArray() {
    loadThresholds(ACHIEVE_TYPE::GET_MEDAL_IN_GAME, _achieveGetMedalTotal,
                   _compedAchieveGetMedalTotalAry);
    loadThresholds(ACHIEVE_TYPE::HAMARI, _achieveHamari, _compedAchieveHamariAry);
    loadThresholds(ACHIEVE_TYPE::GAME_COUNT_GRAND_TOTAL, _achieveGameCountGrandTotal,
                   _compedAchieveGameCountGrandTotal);
    loadThresholds(ACHIEVE_TYPE::GET_MEDAL_GRAND_TOTAL, _achieveGetMedalGrandTotal,
                   _compedAchieveGetMedalGrandTotalAry);
    _achieveBonusCountGrandTotal.clear();
    for (const MAchievementEntity& row : rowsOf(ACHIEVE_TYPE::BONUS_TOTAL_COUNT)) {
        _achieveBonusCountGrandTotal.push_back(row.AchievementValue);
    }
}

void AchievementCheckUtil::loadThresholds(ACHIEVE_TYPE type, std::vector<int>& thresholds,
                                          std::vector<bool>& completed) {
    const auto rows = rowsOf(type);
    // Both vectors get the size of the result and share its order: index i means the same row in
    // each, and checkThreshold relies on that.
    thresholds.assign(rows.size(), 0);
    completed.assign(rows.size(), false);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        thresholds[i] = rows[i].AchievementValue;
        completed[i] = rows[i].CompleteFlg != 0;
    }
}

void AchievementCheckUtil::initAchieveCompStatus() {
    // Both flags are cleared first, so an open row can simply be skipped below. Only completions
    // already in the master table count here; a pending one is still caught by checkExactValue.
    _compedAchieveFirstReg = false;
    _compedAchieveFirstBig = false;
    for (const MAchievementEntity& row : rowsOf(ACHIEVE_TYPE::FIRST_BONUS)) {
        if (row.CompleteFlg == 0) {
            continue;
        }
        if (row.AchievementValue == kFirstBig) {
            _compedAchieveFirstBig = true;
        } else if (row.AchievementValue == kFirstReg) {
            _compedAchieveFirstReg = true;
        }
    }
}

bool AchievementCheckUtil::checkToUpdateGetMedalGrandTotal(int getMedalGrandTotal) {
    // Unlike checkThreshold this takes every reached row in one call and ignores the flags in
    // memory: with open rows at 1000 and 5000, a total of 6000 records both. A later ladder check
    // finds them pending and passes over them.
    for (const MAchievementEntity& row : rowsOf(ACHIEVE_TYPE::GET_MEDAL_GRAND_TOTAL)) {
        if (row.AchievementValue <= getMedalGrandTotal && row.CompleteFlg <= 0) {
            insertDAchieveData(row.AchievementNo);
        }
    }
    return false;
}

std::vector<MAchievementEntity> AchievementCheckUtil::rowsOf(ACHIEVE_TYPE type) {
    return _mAchievementAccs.selectData(MAchievementAccess::M_ACHIEVEMENT_SELECT_BY_TYPE,
                                        typeValue(type));
}

std::vector<MAchievementEntity> AchievementCheckUtil::rowsOf(ACHIEVE_TYPE type, int val) {
    return _mAchievementAccs.selectData(MAchievementAccess::M_ACHIEVEMENT_SELECT_BY_TYPE_AND_VAL,
                                        typeValue(type), val);
}

// The figure must equal the row's value: a count that jumps from 9 to 11 does not complete a
// mission at 10. Only the first row found is considered.
int AchievementCheckUtil::checkExactValue(ACHIEVE_TYPE type, int val) {
    const auto rows = rowsOf(type, val);
    if (rows.empty() || rows.front().CompleteFlg != 0) {
        return NO_ACHIEVEMENT;
    }
    // Until the merge, a completed mission still reads as open in the master table. Without this
    // look the same mission would be returned again.
    if (_dAchievementAccs.checkDataExist(rows.front().AchievementNo)) {
        return NO_ACHIEVEMENT;
    }
    return rows.front().AchievementNo;
}

// Completes at most one mission per call: the first threshold reached and not
// yet completed. A row completed since the tables were read (merged into the
// master table at the title, or pending in D_Achievement) is passed over and
// flagged, so the ladder goes on to the next open threshold.
int AchievementCheckUtil::checkThreshold(ACHIEVE_TYPE type, const std::vector<int>& thresholds,
                                         std::vector<bool>& completed, int val) {
    // With open thresholds 500, 1000 and 2000 and val 1200, the first call returns the mission of
    // 500, the second that of 1000 and the third nothing. Reached thresholds beyond the first
    // therefore need further calls.
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        // Skipping instead of stopping at a threshold that is too high means the list need not be
        // sorted; its order only decides which reached mission comes first.
        if (thresholds[i] > val || completed[i]) {
            continue;
        }
        // Set before the tables are asked, so the threshold is closed whatever they answer and
        // later calls skip its queries. If the caller's write then fails, only a reload opens it
        // again.
        completed[i] = true;
        const auto rows = rowsOf(type, thresholds[i]);
        if (rows.empty() || rows.front().CompleteFlg != 0 ||
            _dAchievementAccs.checkDataExist(rows.front().AchievementNo)) {
            continue;
        }
        return rows.front().AchievementNo;
    }
    return NO_ACHIEVEMENT;
}

int AchievementCheckUtil::_checkGameStart(int playGameCount) {
    return checkExactValue(ACHIEVE_TYPE::GAME_START, playGameCount);
}

int AchievementCheckUtil::_checkFirstBonus(int bonusType) {
    // A first bonus known to be completed is turned away here without touching the database, which
    // matters because bonuses keep coming after the first.
    if ((bonusType == kFirstReg && _compedAchieveFirstReg) ||
        (bonusType == kFirstBig && _compedAchieveFirstBig)) {
        return NO_ACHIEVEMENT;
    }
    const int achieveNo = checkExactValue(ACHIEVE_TYPE::FIRST_BONUS, bonusType);
    if (achieveNo == NO_ACHIEVEMENT) {
        return NO_ACHIEVEMENT;
    }
    if (bonusType == kFirstReg) {
        _compedAchieveFirstReg = true;
    } else if (bonusType == kFirstBig) {
        _compedAchieveFirstBig = true;
    }
    return achieveNo;
}

// Reacts only to a total equal to a listed value, with no flags and no look at
// D_Achievement: a pending completion is returned again and its insert refused.
int AchievementCheckUtil::_checkBonusCountGrandTotal(int bonusGrandTotal) {
    for (const int value : _achieveBonusCountGrandTotal) {
        // Comparing with the list in memory first means the table is queried only when the total
        // hits a listed value.
        if (value != bonusGrandTotal) {
            continue;
        }
        for (const MAchievementEntity& row : rowsOf(ACHIEVE_TYPE::BONUS_TOTAL_COUNT, value)) {
            if (row.CompleteFlg == 0) {
                return row.AchievementNo;
            }
        }
    }
    return NO_ACHIEVEMENT;
}

int AchievementCheckUtil::_checkGameCountGrandTotal(int gameCountGrandTotal) {
    return checkThreshold(ACHIEVE_TYPE::GAME_COUNT_GRAND_TOTAL, _achieveGameCountGrandTotal,
                          _compedAchieveGameCountGrandTotal, gameCountGrandTotal);
}

// Because of the rounding down, a threshold between two hundreds is met only at the next one: 1950
// is reached at 2000 medals, not at 1960.
int AchievementCheckUtil::_checkGetMedalInGame(int currentMedal) {
    // Medals count in whole hundreds: 1999 counts as 1900.
    const int hundreds = currentMedal / 100 * 100;
    return checkThreshold(ACHIEVE_TYPE::GET_MEDAL_IN_GAME, _achieveGetMedalTotal,
                          _compedAchieveGetMedalTotalAry, hundreds);
}

int AchievementCheckUtil::_checkGetMedalGrandTotal(int getMedalGrandTotal) {
    return checkThreshold(ACHIEVE_TYPE::GET_MEDAL_GRAND_TOTAL, _achieveGetMedalGrandTotal,
                          _compedAchieveGetMedalGrandTotalAry, getMedalGrandTotal);
}

int AchievementCheckUtil::_checkHamari(int hamari) {
    return checkThreshold(ACHIEVE_TYPE::HAMARI, _achieveHamari, _compedAchieveHamariAry, hamari);
}

int AchievementCheckUtil::_checkBonusCombo(int comboCount) {
    if (comboCount < kMinComboCount) {
        return NO_ACHIEVEMENT;
    }
    return checkExactValue(ACHIEVE_TYPE::BONUS_COMBO, comboCount);
}

// Completes when the lamp lights within the mission's number of games after
// the previous bonus.
int AchievementCheckUtil::_checkSpecialPekaIchiGame(int checkVal) {
    const auto rows = rowsOf(ACHIEVE_TYPE::SPECIAL_PEKA_1G);
    if (rows.empty() || rows.front().CompleteFlg != 0) {
        return NO_ACHIEVEMENT;
    }
    const MAchievementEntity& row = rows.front();
    // Here a smaller figure is the better one, the reverse of the ladders: with a mission value of
    // 1, a checkVal of 0 or 1 completes it and 2 does not.
    if (row.AchievementValue < checkVal) {
        return NO_ACHIEVEMENT;
    }
    if (_dAchievementAccs.checkDataExist(row.AchievementNo)) {
        return NO_ACHIEVEMENT;
    }
    return row.AchievementNo;
}

int AchievementCheckUtil::_checkSpecialPeka(int val) {
    return checkExactValue(ACHIEVE_TYPE::SPECIAL_PEKA, val);
}

int AchievementCheckUtil::_checkViewAdMovie(int viewAdMovieCount) {
    return checkExactValue(ACHIEVE_TYPE::VIEW_AD_MOVIE, viewAdMovieCount);
}

}  // namespace lumora
