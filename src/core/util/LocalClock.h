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

// The current local date and time.
LocalDateTime localNow();

// Replaces the clock (tests and scripted runs pin it); an empty function
// restores the system clock.
void setLocalClock(std::function<LocalDateTime()> clock);

}  // namespace lumora
