// Elapsed seconds between calendar moments and the decimal digit at a place.
#include <gtest/gtest.h>

#include <climits>

#include "util/CommonUtil.h"

namespace lumora {
namespace {

using DIGIT = CommonUtil::DIGIT_TARGET;

TEST(ElapsedTime, CountsCalendarDaysWithLeapYears) {
    struct Moment {
        int year, month, day, hour, minute, second;
    };
    struct Case {
        Moment a, b;
        double seconds;
    };
    // Expected values follow the Gregorian rule. From 1900 to 2000 there are 100 * 365 days plus
    // 24 leap days, 36524; from 2000 to 2100 there are 25 leap days, 36525. The last case is
    // 3652059 whole days less one second, far beyond a 32-bit count.
    const Case cases[] = {
        {{2024, 2, 28, 23, 59, 30}, {2024, 3, 1, 0, 0, 30}, 86400 + 60},  // leap day
        {{2023, 2, 28, 23, 59, 30}, {2023, 3, 1, 0, 0, 30}, 60},
        {{2023, 12, 31, 23, 59, 59}, {2024, 1, 1, 0, 0, 0}, 1},
        {{1900, 1, 1, 0, 0, 0}, {2000, 1, 1, 0, 0, 0}, 36524.0 * 86400},  // 1900 is no leap year
        {{2000, 1, 1, 0, 0, 0}, {2100, 1, 1, 0, 0, 0}, 36525.0 * 86400},  // 2000 is one
        {{2024, 6, 1, 12, 0, 0}, {2024, 6, 1, 12, 0, 0}, 0},
        {{1, 1, 1, 0, 0, 0}, {9999, 12, 31, 23, 59, 59}, 315537897599.0},
    };
    for (const Case& c : cases) {
        const double forward = CommonUtil::getElapsedTimeSec(
            c.a.year, c.a.month, c.a.day, c.a.hour, c.a.minute, c.a.second, c.b.year, c.b.month,
            c.b.day, c.b.hour, c.b.minute, c.b.second);
        const double backward = CommonUtil::getElapsedTimeSec(
            c.b.year, c.b.month, c.b.day, c.b.hour, c.b.minute, c.b.second, c.a.year, c.a.month,
            c.a.day, c.a.hour, c.a.minute, c.a.second);
        // Exact comparison of doubles works because whole seconds of this size are represented
        // without rounding. Swapping the moments must only flip the sign.
        EXPECT_EQ(forward, c.seconds) << c.a.year << "-" << c.a.month << "-" << c.a.day;
        EXPECT_EQ(backward, -c.seconds);
    }
}

TEST(GetVal, DigitAtAPlaceWithoutLeadingZeros) {
    struct Case {
        int place;
        int val;
        int digit;
    };
    // Places count from 1 at the ones, and -1 means no digit there. Zero still has its ones digit,
    // and the sign is ignored, so -25 gives 5 at place 1. Place 8 of 123456789 is -1 although the
    // number is long enough: places end at 7. INT_MIN has no positive int counterpart, yet must
    // give its last digit, 8.
    const Case cases[] = {
        {2, 7, -1},      {2, 0, -1},    {1, 0, 0},      {7, 12345678, 2},
        {1, -25, 5},     {2, -25, -1},  {0, 5, -1},     {8, 123456789, -1},
        {3, 12345, 3},   {5, 12345, 1}, {6, 12345, -1}, {1, INT_MIN, 8},
        {7, INT_MAX, 7}, {4, 1000, 1},  {1, 1000, 0},   {-1, 5, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CommonUtil::getVal(static_cast<DIGIT>(c.place), c.val), c.digit)
            << "place " << c.place << " of " << c.val;
    }
}

}  // namespace
}  // namespace lumora
