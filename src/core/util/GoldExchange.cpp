#include "util/GoldExchange.h"

#include <cmath>

namespace lumora {

int exchangeGold(int netMedals, int changeRate) {
    if (netMedals < 1) {
        return 0;
    }
    const float q = static_cast<float>(netMedals * 10) / static_cast<float>(changeRate);
    if (std::isinf(q) || std::isnan(q)) {
        return 0;
    }
    return static_cast<int>(std::trunc(q)) * 100;
}

}  // namespace lumora
