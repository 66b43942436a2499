// The screen's aspect class, elapsed seconds between calendar moments and the
// decimal digit at a place.
#include <gtest/gtest.h>

#include <climits>
#include <utility>

#include "util/CommonUtil.h"

namespace lumora {
namespace {

using ASPECT = CommonUtil::SCREEN_ASPECT;
using DIGIT = CommonUtil::DIGIT_TARGET;

// The class comes from height divided by width, and each bound belongs to the taller class. At
// width 1000 a height of 1339 (1.339) is still 3:4 while 1340 (1.34) is 9:16. At width 1080 a
// height of 1943 is still 9:16 while 1944 (exactly 1.8) is over it.
TEST(ScreenAspect, RatioBoundsBelongToTheTallerClass) {
    struct Case {
        int width, height;
        ASPECT aspect;
    };
    const Case cases[] = {
        {768, 1024, ASPECT::RATIO_3_4},        {1000, 1339, ASPECT::RATIO_3_4},
        {1000, 1340, ASPECT::RATIO_9_16},      {1080, 1920, ASPECT::RATIO_9_16},
        {1440, 2560, ASPECT::RATIO_9_16},      {1080, 1943, ASPECT::RATIO_9_16},
        {1080, 1944, ASPECT::RATIO_9_16_OVER}, {1080, 2400, ASPECT::RATIO_9_16_OVER},
    };
    CommonUtil util;
    for (const Case& c : cases) {
        EXPECT_EQ(CommonUtil::getScreenAspectRatio(c.width, c.height), c.aspect)
            << c.width << "x" << c.height;
        // The overload without arguments asks the provider for the size. It must land in the same
        // class as the static overload for the same numbers.
        util.setScreenSizeProvider([c] { return std::pair{c.width, c.height}; });
        EXPECT_EQ(util.getScreenAspectRatio(), c.aspect) << c.width << "x" << c.height;
    }
}

// With no provider set the member overload answers 9:16, whereas the static one, given 0 by 0,
// ends in the tallest class.
TEST(ScreenAspect, WithoutAScreenSizeTheScenesDefaultLayoutIsUsed) {
    const CommonUtil util;
    EXPECT_EQ(util.getScreenAspectRatio(), ASPECT::RATIO_9_16);
    EXPECT_EQ(CommonUtil::getScreenAspectRatio(0, 0), ASPECT::RATIO_9_16_OVER) << "no crash";
}

TEST(ElapsedTime, CountsCalendarDaysWithLeapYears) {
    struct Moment {
        int year, month, day, hour, minute, second;
    };
    struct Case {
        Moment a, b;
        double seconds;
    };
    // From 1900 to 2000 there are 100 * 365 days plus 24 leap days, so 36524. From 2000 to 2100
    // there are 25 leap days, because 2000 counts. The last case is 3652059 whole days less one
    // second.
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
        // Exact comparison of doubles works here because whole seconds of this size are
        // represented without rounding.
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
    // Places count from 1 at the units, and -1 means there is no digit to show. Zero has a digit
    // at place 1 but none at place 2. Place 8 gives -1 even for a nine-digit number, so 7 is the
    // highest place served. The sign is ignored, also for INT_MIN, whose positive value does not
    // fit an int.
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
