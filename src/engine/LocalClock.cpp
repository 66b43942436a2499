/*
 * Answers the pinned moment if there is one, else splits the system time into local calendar
 * fields.
 */
#include "engine/LocalClock.h"

#include <ctime>

namespace lumora::engine {

LocalTime LocalClock::now() const {
    if (_pinned) {
        return *_pinned;
    }
    const std::time_t seconds = std::time(nullptr);
    std::tm fields{};
    localtime_r(&seconds, &fields);
    // The C library counts years from 1900 and months from 0: March 2024 arrives as 124 and 2.
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour,
            fields.tm_min,         fields.tm_sec,     fields.tm_wday};
}

}  // namespace lumora::engine
