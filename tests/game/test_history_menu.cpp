// The history menu: each lifetime figure in its own label with its unit.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "TitleSceneFixture.h"
#include "title/HistoryMenuManager.h"
#include "title/MenuController.h"

namespace lumora::game {
namespace {

class HistoryMenu : public testing::TitleSceneFixture {
  protected:
    // The zero is part of the literal prefix, so index 0 reads txtHistory01 and index 8 reads
    // txtHistory09. A tenth label would come out as txtHistory010.
    std::array<std::string, 9> labels() {
        std::array<std::string, 9> texts;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            texts[i] = text("txtHistory0" + std::to_string(i + 1));
        }
        return texts;
    }
    void openHistory() {
        component<MenuController>("pnlMenu").showMenu(MenuController::TITLE_MENU::HISTORY);
        frames(1);
    }
};

TEST_F(HistoryMenu, EveryFigureGoesToItsLabelWithItsUnit) {
    // The nine values all differ, so two swapped labels would show up in the comparison. The
    // columns are listed in the order of the labels, and the row is changed before the title scene
    // starts.
    db.exec(
        "UPDATE D_History SET PlayGameCount = 2, TotalGameCount = 1874, "
        "MaxNoBonusGameCount = 412, TotalBigBonus = 6, TotalRegBonus = 3, MaxComboCount = 4, "
        "MaxGetMedal = 860, TotalGetMedalCount = 1530, ViewAdMovieCount = 1 WHERE Idx = 1");
    startTitle();
    openHistory();

    EXPECT_EQ(labels(), (std::array<std::string, 9>{"2回", "1874G", "412G", "6回", "3回", "4回",
                                                    "860枚", "1530枚", "1回"}));
    EXPECT_TRUE(shown("objMenuHistory"));
    // Opening one panel must leave the others hidden.
    EXPECT_FALSE(shown("objMenuShop"));
}

TEST_F(HistoryMenu, AFreshInstallationShowsZeros) {
    // No row is written first, so the zeros come from the database as the fixture supplies it,
    // units included.
    startTitle();
    openHistory();

    EXPECT_EQ(labels(), (std::array<std::string, 9>{"0回", "0G", "0G", "0回", "0回", "0回", "0枚",
                                                    "0枚", "0回"}));
}

// The bests page: each kind with its figure and the date of the play that
// set it, a best an older save gave without a date, and a dash for a kind
// no play has set. Its button leads there and back.
TEST_F(HistoryMenu, TheBestsPageShowsEachWithTheDateOfItsPlay) {
    db.exec(
        "INSERT INTO D_PersonalRecord VALUES (1, 1840, 3, 2026, 11, 23), (2, 6, 0, 0, 0, 0),"
        " (4, 5, 12, 2027, 1, 2), (5, 7, 14, 2027, 1, 9);");
    startTitle();
    openHistory();
    auto& menu = component<HistoryMenuManager>("objMenuHistory");
    EXPECT_EQ(text("btnHistoryRecordsLabel"), "自己ベスト");
    menu.tapRecords();
    frames(1);

    ASSERT_TRUE(menu.recordsShown());
    EXPECT_TRUE(shown("objHistoryRecords"));
    EXPECT_FALSE(shown("objHistoryLifetime"));
    std::array<std::string, 5> rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string n = "0" + std::to_string(i + 1);
        rows[i] = text("txtRecordCaption" + n) + " " + text("txtRecord" + n) + " " +
                  text("txtRecordDate" + n);
    }
    EXPECT_EQ(rows, (std::array<std::string, 5>{
                        "最大獲得枚数 +1840枚 2026/11/23  No.3",
                        "最大連チャン 6回 日付の記録なし",
                        "最大ハマリ ― まだ記録がありません",
                        "最高設定 設定5 2027/01/02  No.12",
                        "最速初当たり 7G 2027/01/09  No.14",
                    }));
    EXPECT_EQ(text("btnHistoryRecordsLabel"), "通算データ");
    EXPECT_EQ(text("btnHistoryPageLabel"), "過去のプレイ");

    // Each button leads to its page, and from there back to the figures.
    menu.tapPage();
    frames(1);
    EXPECT_TRUE(menu.pastPlaysShown());
    EXPECT_FALSE(shown("objHistoryRecords"));
    EXPECT_EQ(text("btnHistoryRecordsLabel"), "自己ベスト");
    menu.tapRecords();
    menu.tapRecords();
    frames(1);
    EXPECT_TRUE(shown("objHistoryLifetime"));
    EXPECT_FALSE(shown("objHistoryPastPlays"));
}

}  // namespace
}  // namespace lumora::game
