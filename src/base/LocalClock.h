#pragma once

#include <functional>

namespace lumora {

// A local wall-clock moment, field by field as the game record stores it.
struct LocalDateTime {
    int year = 1900;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The current local date and time, from the system's wall clock unless a
// clock was set.
LocalDateTime localNow();

// Replaces the clock (tests pin it to a moment); an empty function restores
// the system clock.
void setLocalClock(std::function<LocalDateTime()> clock);

}  // namespace lumora
