// The game's generator: reproducible from a seed, and uniform bounded draws.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "util/GameRandom.h"

namespace lumora {
namespace {

// Steps two generators of equal seed in lockstep with a third of the next seed, then replays the
// shared gameRandom() by seeding it twice with 7. Seeding first makes that second half independent
// of whatever drew from the shared generator earlier.
TEST(GameRandom, SameSeedGivesTheSameSequence) {
    GameRandom a(42);
    GameRandom b(42);
    GameRandom other(43);
    int differences = 0;
    for (int i = 0; i < 1000; ++i) {
        const auto value = a.next();
        ASSERT_EQ(value, b.next());
        // The comparison adds 0 or 1, and other draws once per round, so all three generators
        // stand at the same step.
        differences += value != other.next();
    }
    EXPECT_GT(differences, 990);

    gameRandom().seed(7);
    std::vector<int> first;
    for (int i = 0; i < 100; ++i) {
        first.push_back(gameRandom().range(0, 65536));
    }
    gameRandom().seed(7);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(gameRandom().range(0, 65536), first[static_cast<std::size_t>(i)]);
    }
}

TEST(GameRandom, BoundedDrawsAreUniformAndStayInRange) {
    struct Case {
        int lo, hi;
        int bins;  // divides hi - lo
    };
    const Case cases[] = {{0, 2, 2},      {0, 7, 7},     {0, 8, 8},
                          {0, 32, 32},    {0, 100, 100}, {1, 1000, 27},
                          {0, 65536, 64}, {-50, 50, 10}, {0, 1 << 30, 16}};
    GameRandom random(12345);
    for (const Case& c : cases) {
        const long long span = static_cast<long long>(c.hi) - c.lo;
        const int draws = 2000 * c.bins;
        std::vector<int> counts(static_cast<std::size_t>(c.bins));
        for (int i = 0; i < draws; ++i) {
            const int v = random.range(c.lo, c.hi);
            ASSERT_GE(v, c.lo);
            ASSERT_LT(v, c.hi);
            // Scales the offset to a bin: for 1 to 1000 in 27 bins, v = 38 gives 37 * 27 / 999 =
            // bin 1. The product is widened because a span of 2^30 with 16 bins takes it past int.
            ++counts[static_cast<std::size_t>((v - c.lo) * static_cast<long long>(c.bins) / span)];
        }
        const double expected = static_cast<double>(draws) / c.bins;
        double chiSquare = 0;
        for (const int count : counts) {
            chiSquare += (count - expected) * (count - expected) / expected;
        }
        // Loose: about six standard deviations above the mean of the distribution.
        const double df = c.bins - 1;
        // For two bins df is 1, so the limit is 1 + 6 * sqrt(2) + 10, about 19.5.
        EXPECT_LT(chiSquare, df + 6 * std::sqrt(2 * df) + 10) << c.lo << ".." << c.hi;
    }
}

TEST(GameRandom, SingleValueAndEmptyRangesGiveTheLowerBound) {
    GameRandom random(1);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(random.range(0, 1), 0);
        ASSERT_EQ(random.range(5, 5), 5);
        // The upper bound is exclusive, so equal or reversed bounds hold no value and the lower
        // one comes back.
        ASSERT_EQ(random.range(9, 3), 9);
    }
}

}  // namespace
}  // namespace lumora
