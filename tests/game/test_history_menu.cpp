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

}  // namespace
}  // namespace lumora::game
