/*
 * Scales the medals by ten to match the rate's tenths and drops the fraction: 250 medals at 70
 * give 35.7, so 3500 gold.
 */
#include "util/GoldExchange.h"

#include <cmath>
#include <cstdint>

#include "util/Saturating.h"

namespace lumora {

int exchangeGold(int netMedals, int changeRate) {
    if (netMedals < 1) {
        return 0;
    }
    const float q =
        static_cast<float>(std::int64_t{netMedals} * 10) / static_cast<float>(changeRate);
    // A rate of 0 makes the quotient infinite, which no integer can hold.
    if (std::isinf(q) || std::isnan(q)) {
        return 0;
    }
    return saturated(static_cast<std::int64_t>(std::trunc(q)) * 100);
}

}  // namespace lumora
