// The game's generator: reproducible from a seed, and uniform bounded draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "base/GameRandom.h"

namespace lumora {
namespace {

// Equal seeds must agree at each step. A neighbouring seed may give an equal value now and then,
// so up to nine matches in 1000 are let pass.
TEST(GameRandom, SameSeedGivesTheSameSequence) {
    GameRandom a(42);
    GameRandom b(42);
    GameRandom other(43);
    int differences = 0;
    for (int i = 0; i < 1000; ++i) {
        const auto value = a.next();
        ASSERT_EQ(value, b.next());
        differences += value != other.next();
    }
    EXPECT_GT(differences, 990);

    // `gameRandom()` hands out one shared generator, so seeding it in one call governs the draws
    // of later calls, and seeding it again starts the sequence over.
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

// Checked when compiling: without this, `std::shuffle` and the other standard algorithms could not
// take the generator.
static_assert(std::uniform_random_bit_generator<GameRandom>);

// Recorded from the generator before it became a standard one: saved plays
// and the simulator's figures depend on every bit of these.
TEST(GameRandom, KeepsItsRecordedDraws) {
    struct Recorded {
        std::uint64_t seed;
        std::array<std::uint64_t, 3> draws;
        // These continue from the state the three draws leave behind, so the order of the two
        // loops below is part of the record.
        std::array<int, 4> lottery;  // range(0, 65536) after the draws
    };
    const Recorded recorded[] = {
        {0,
         {11091344671253066420ULL, 13793997310169335082ULL, 1900383378846508768ULL},
         {27301, 48037, 65519, 27670}},
        {42,
         {1546998764402558742ULL, 6990951692964543102ULL, 12544586762248559009ULL},
         {60600, 64998, 50445, 47137}},
    };
    for (const Recorded& r : recorded) {
        GameRandom random(r.seed);
        for (const std::uint64_t draw : r.draws) {
            EXPECT_EQ(random(), draw) << "seed " << r.seed;
        }
        for (const int value : r.lottery) {
            EXPECT_EQ(random.range(0, 65536), value) << "seed " << r.seed;
        }
    }
    EXPECT_EQ(GameRandom().next(), 18300709746481211908ULL) << "the default seed";
}

TEST(GameRandom, DrivesTheStandardAlgorithms) {
    std::vector<int> cards(52);
    std::iota(cards.begin(), cards.end(), 0);
    std::vector<int> again = cards;
    GameRandom a(3);
    GameRandom b(3);
    std::shuffle(cards.begin(), cards.end(), a);
    std::shuffle(again.begin(), again.end(), b);
    EXPECT_EQ(cards, again) << "the same seed shuffles the same way";
    EXPECT_FALSE(std::is_sorted(cards.begin(), cards.end()));
    // The next draw also agrees, so both shuffles took the same number of draws.
    EXPECT_EQ(a.next(), b.next());
}

TEST(GameRandom, BoundedDrawsAreUniformAndStayInRange) {
    struct Case {
        int lo, hi;
        // Dividing evenly gives each bin the same number of values. For 1 to 1000 the span is 999,
        // and 27 bins hold 37 values each.
        int bins;  // divides hi - lo
    };
    const Case cases[] = {{0, 2, 2},      {0, 7, 7},     {0, 8, 8},
                          {0, 32, 32},    {0, 100, 100}, {1, 1000, 27},
                          {0, 65536, 64}, {-50, 50, 10}, {0, 1 << 30, 16}};
    // A fixed seed, so the statistics come out the same on each run.
    GameRandom random(12345);
    for (const Case& c : cases) {
        const long long span = static_cast<long long>(c.hi) - c.lo;
        const int draws = 2000 * c.bins;
        std::vector<int> counts(static_cast<std::size_t>(c.bins));
        for (int i = 0; i < draws; ++i) {
            const int v = random.range(c.lo, c.hi);
            ASSERT_GE(v, c.lo);
            ASSERT_LT(v, c.hi);
            // Scales the value to a bin: in -50 to 50 with 10 bins, -50 gives 0 and 49 gives 99 *
            // 10 / 100 = 9. The product is taken as long long because the widest range times 16
            // does not fit an int.
            ++counts[static_cast<std::size_t>((v - c.lo) * static_cast<long long>(c.bins) / span)];
        }
        const double expected = static_cast<double>(draws) / c.bins;
        double chiSquare = 0;
        for (const int count : counts) {
            chiSquare += (count - expected) * (count - expected) / expected;
        }
        // Loose: about six standard deviations above the mean of the distribution.
        const double df = c.bins - 1;
        // The distribution has mean df and variance 2 * df. Two bins allow about 19.5, a hundred
        // bins about 193.
        EXPECT_LT(chiSquare, df + 6 * std::sqrt(2 * df) + 10) << c.lo << ".." << c.hi;
    }
}

// The upper bound is excluded, so 0 to 1 holds only 0. With equal or reversed bounds there is
// nothing to draw, and the lower one comes back.
TEST(GameRandom, SingleValueAndEmptyRangesGiveTheLowerBound) {
    GameRandom random(1);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(random.range(0, 1), 0);
        ASSERT_EQ(random.range(5, 5), 5);
        ASSERT_EQ(random.range(9, 3), 9);
    }
}

}  // namespace
}  // namespace lumora
