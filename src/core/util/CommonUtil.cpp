/*
 * Computes elapsed seconds by turning each calendar moment into a count since 1970 and
 * subtracting, and picks decimal digits out of a number's text form.
 */
#include "util/CommonUtil.h"

#include <charconv>
#include <cstdint>

namespace lumora {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (leap years included).
std::int64_t daysFromCivil(std::int64_t year, std::int64_t month, std::int64_t day) {
    // Counting the year from March puts the leap day at its end, so month lengths before it never
    // shift.
    year -= month <= 2 ? 1 : 0;
    // Division truncates toward zero, so negative years are moved down by 399 to land in the era
    // below.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

std::int64_t secondsOf(int year, int month, int day, int hour, int minute, int sec) {
    return daysFromCivil(year, month, day) * 86400 + std::int64_t{hour} * 3600 +
           std::int64_t{minute} * 60 + sec;
}

}  // namespace

double CommonUtil::getElapsedTimeSec(int a_year, int a_month, int a_day, int a_hour, int a_minute,
                                     int a_sec, int b_year, int b_month, int b_day, int b_hour,
                                     int b_minute, int b_sec) {
    const std::int64_t a = secondsOf(a_year, a_month, a_day, a_hour, a_minute, a_sec);
    const std::int64_t b = secondsOf(b_year, b_month, b_day, b_hour, b_minute, b_sec);
    return static_cast<double>(b - a);
}

int CommonUtil::getVal(DIGIT_TARGET digit, int val) {
    // At the ones place a negative number passes and yields its last digit, 7 for -7; higher up
    // the minus sign could be taken for a digit.
    if (digit != DIGIT_TARGET::DIGIT_1 && val < 0) {
        return -1;
    }
    const int place = static_cast<int>(digit);
    if (place < 1 || place > 7) {
        return -1;
    }
    char text[16];
    const auto result = std::to_chars(text, text + sizeof text, val);
    const auto length = static_cast<int>(result.ptr - text);
    if (length < place) {
        return -1;
    }
    // Places count from the right: for 1234 and DIGIT_100, index 4 - 3 = 1 gives 2.
    return text[length - place] - '0';
}

}  // namespace lumora
