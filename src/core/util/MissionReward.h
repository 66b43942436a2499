#pragma once

namespace lumora {

// Gold a completed mission pays when it is collected, by its rank (1 to 6
// stars); a rank outside that pays nothing.
constexpr int missionRewardGold(int achievementRank) {
    switch (achievementRank) {
        case 1:
            return 1000;
        case 2:
            return 2000;
        case 3:
            return 3000;
        case 4:
            return 4000;
        case 5:
            return 5000;
        case 6:
            return 10000;
        default:
            return 0;
    }
}

}  // namespace lumora
