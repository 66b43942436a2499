/*
 * Reads the local time through a replaceable clock.
 */
#include "base/LocalClock.h"

#include <ctime>
#include <utility>

namespace lumora {
namespace {

std::function<LocalDateTime()>& override() {
    // Built on first use, so a clock can be set during static initialisation too.
    static std::function<LocalDateTime()> clock;
    return clock;
}

}  // namespace

LocalDateTime localNow() {
    if (const auto& clock = override()) {
        return clock();
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0: 124 and 1 become 2024 and 2.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

void setLocalClock(std::function<LocalDateTime()> clock) {
    override() = std::move(clock);
}

}  // namespace lumora
