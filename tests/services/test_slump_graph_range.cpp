// The slump graph's vertical axis: whole hundreds around every point, at
// least one hundred either way, and held at the 32-bit limits for a
// hand-edited difference near them.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "ui/SlumpGraphView.h"

namespace lumora::game {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

TEST(SlumpGraphAxis, RoundsOutToHundredsAndSaturatesAtTheLimits) {
    const struct {
        std::vector<int> diffs;
        int top;
        int bottom;
    } cases[] = {
        {{}, 100, -100},           {{1, -1}, 100, -100},       {{250, -101}, 300, -200},
        {{kMax - 10}, kMax, -100}, {{kMin, kMax}, kMax, kMin}, {{kMin + 50}, 100, -2147483600},
    };
    for (const auto& c : cases) {
        std::vector<DSlumpGraphEntity> points;
        for (const int diff : c.diffs) {
            DSlumpGraphEntity point;
            point.GameCount = static_cast<int>(points.size()) + 1;
            point.MedalDiff = diff;
            points.push_back(point);
        }
        const ui::SlumpGraphRange range = ui::slumpGraphRange(points);
        EXPECT_EQ(range.top, c.top) << testing::PrintToString(c.diffs);
        EXPECT_EQ(range.bottom, c.bottom) << testing::PrintToString(c.diffs);
    }
}

}  // namespace
}  // namespace lumora::game
