#pragma once

namespace lumora {

// The time and digit arithmetic of the machine's rules: the seconds between
// two calendar moments (the reward for time away) and the decimal digit of a
// number at a place. Plain functions of their arguments; the game's service
// object of the same name (game/services/CommonUtil.h) adds the screen and
// the ways out to the platform.
class CommonUtil {
  public:
    // The place of a decimal digit; there is no place 0.
    enum class DIGIT_TARGET : int {
        DIGIT_1 = 1,
        DIGIT_10 = 2,
        DIGIT_100 = 3,
        DIGIT_1000 = 4,
        DIGIT_10000 = 5,
        DIGIT_100000 = 6,
        DIGIT_1000000 = 7,
    };

    // Seconds from moment a to moment b in local wall-clock time (negative
    // when b is earlier), each given as year, month 1-12, day, hour 0-23,
    // minute and second.
    static double getElapsedTimeSec(int a_year, int a_month, int a_day, int a_hour, int a_minute,
                                    int a_sec, int b_year, int b_month, int b_day, int b_hour,
                                    int b_minute, int b_sec);

    // The digit 0-9 of val at the place, or -1 when the number has no digit
    // there (beyond its leading digit, a negative number above the ones, or
    // a place outside 1-7).
    static int getVal(DIGIT_TARGET digit, int val);
};

}  // namespace lumora
