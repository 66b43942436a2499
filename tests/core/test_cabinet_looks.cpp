// Which cabinet looks a player may show and step through: the standard one
// always, the others once their level of the looks line is bought.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "util/CabinetLooks.h"

namespace lumora {
namespace {

MServiceEntity lookRow(int value, int price, int bought) {
    MServiceEntity row;
    row.ServiceValue = value;
    row.ServicePrice = price;
    row.OpenFlg = bought;
    return row;
}

TEST(CabinetLooks, OwnedAreTheStandardThenTheBoughtLevelsInOrder) {
    EXPECT_EQ(CabinetLooks::ownedOf({}), (std::vector<int>{1}));
    EXPECT_EQ(CabinetLooks::ownedOf({lookRow(2, 100, 0), lookRow(3, 200, 0), lookRow(0, -1, 0)}),
              (std::vector<int>{1}));
    // A bought sold-out row (an old file's) and a look listed twice add nothing.
    EXPECT_EQ(CabinetLooks::ownedOf({lookRow(4, 100, 1), lookRow(2, 200, 1), lookRow(4, 300, 1),
                                     lookRow(3, 400, 0), lookRow(0, -1, 1)}),
              (std::vector<int>{1, 4, 2}));
}

TEST(CabinetLooks, AnUnownedChoiceShowsAndStepsFromTheStandardLook) {
    const std::vector<int> owned{1, 2, 4};
    struct Case {
        int chosen;
        int shown;
        std::optional<int> up;
        std::optional<int> down;
    };
    const Case cases[] = {
        {1, 1, 2, std::nullopt}, {2, 2, 4, 1},
        {4, 4, std::nullopt, 2}, {3, 1, 2, std::nullopt},
        {0, 1, 2, std::nullopt}, {-7, 1, 2, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        EXPECT_EQ(CabinetLooks::shown(c.chosen, owned), c.shown);
        EXPECT_EQ(CabinetLooks::step(c.chosen, owned, true), c.up);
        EXPECT_EQ(CabinetLooks::step(c.chosen, owned, false), c.down);
    }
    EXPECT_EQ(CabinetLooks::step(1, {}, true), std::nullopt);
}

}  // namespace
}  // namespace lumora
