/*
 * Looks up mission names by language and mission number. It only reads: selectSql builds the
 * statement, and the result is mapped through two column lists, one for numbers and one for text.
 */
#include "dbaccess/access/MAchievementNmAccess.h"

#include <span>

#include "dbaccess/StatementBuilder.h"

namespace lumora {
namespace {

constexpr sql::IntColumn<MAchievementNmEntity> kColumns[] = {
    {MAchievementNmAccess::LANGUAGE, &MAchievementNmEntity::Language},
    {MAchievementNmAccess::ACHIEVEMENT_NO, &MAchievementNmEntity::AchievementNo},
};
// Text members have another type than the int members and so need a list of their own; a new text
// column belongs here.
constexpr sql::TextColumn<MAchievementNmEntity> kTextColumns[] = {
    {MAchievementNmAccess::ACHIEVEMENT_NM, &MAchievementNmEntity::AchievementNm},
};

}  // namespace

std::vector<MAchievementNmEntity> MAchievementNmAccess::selectData(SELECT_PATERN selectPatern,
                                                                   int A, int B, int) {
    return sql::records<MAchievementNmEntity>(query(selectSql(selectPatern, A, B)), kColumns,
                                              kTextColumns);
}

std::string MAchievementNmAccess::selectSql(SELECT_PATERN selectPatern, int A, int B) const {
    const std::string head = std::string("Select * From ") + TABLE_NM;
    switch (selectPatern) {
        // Covers all languages, so the same AchievementNo can come up once per language, in no
        // fixed order among those rows.
        case M_ACHIEVEMENT_NM_SELECT_ALL:
            return head + " Order By AchievementNo;";
        case M_ACHIEVEMENT_NM_SELECT_BY_KEY:
            return head + " Where Language = " + sql::num(A) +
                   " And AchievementNo = " + sql::num(B) + ";";
    }
    return {};
}

}  // namespace lumora
