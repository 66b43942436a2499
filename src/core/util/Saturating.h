#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// The records' counters and sums are 32-bit columns. At the edge they stop at
// the limit instead of wrapping to the other sign, so a long-lived player's
// totals never turn negative (nor its gold).
namespace lumora {

inline std::int32_t saturated(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

inline std::int32_t saturatedAdd(std::int64_t a, std::int64_t b) {
    return saturated(a + b);
}

inline void addSaturated(std::int32_t& value, std::int64_t by) {
    value = saturatedAdd(value, by);
}

}  // namespace lumora
