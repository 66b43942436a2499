#pragma once

#include <array>
#include <cstddef>

#include "base/GameRandom.h"
#include "global/GlobalData.h"

// The symbols the three reels stop on for each role, and the draws that
// choose them. Defined here so that a loop that only needs the draws (the
// simulator) inlines them and drops the symbols.
namespace lumora::reels {

struct Stop {
    GlobalData::KOYAKU_IMG left;
    GlobalData::KOYAKU_IMG centre;
    GlobalData::KOYAKU_IMG right;
};

// One of the seven reel symbols, each equally likely.
inline GlobalData::KOYAKU_IMG drawSymbol(GameRandom& random) {
    return static_cast<GlobalData::KOYAKU_IMG>(random.range(0, 7) + 1);
}

// The right reel of every cherry and the centre of a bonus cherry: pierrot
// has two chances in seven, a cherry none.
inline GlobalData::KOYAKU_IMG drawCherrySideSymbol(GameRandom& random) {
    using IMG = GlobalData::KOYAKU_IMG;
    static constexpr IMG kMap[] = {IMG::REP,     IMG::BUDO, IMG::PIERROT, IMG::BELL,
                                   IMG::PIERROT, IMG::BAR,  IMG::SEVEN};
    return kMap[random.range(0, 7)];
}

inline bool isSmallRoleSymbol(GlobalData::KOYAKU_IMG symbol) {
    using IMG = GlobalData::KOYAKU_IMG;
    return symbol == IMG::REP || symbol == IMG::BUDO || symbol == IMG::PIERROT ||
           symbol == IMG::BELL;
}

// A loss: no cherry on the left, and no two equal symbols that would read as
// a role or a bonus about to line up.
inline Stop drawStopNone(GameRandom& random) {
    using IMG = GlobalData::KOYAKU_IMG;
    IMG left = drawSymbol(random);
    while (left == IMG::CHERRY) {
        left = drawSymbol(random);
    }
    const IMG centre = drawSymbol(random);
    IMG right = drawSymbol(random);
    if (left == centre) {
        const bool barOrSeven = centre == IMG::BAR || centre == IMG::SEVEN;
        while (barOrSeven ? !isSmallRoleSymbol(right) : right == centre) {
            right = drawSymbol(random);
        }
    }
    return {left, centre, right};
}

// A near miss of a bonus, or a third of the time a plain loss.
inline Stop drawStopReach(GameRandom& random) {
    if (random.range(0, 100) < 34) {
        return drawStopNone(random);
    }
    using IMG = GlobalData::KOYAKU_IMG;
    static constexpr Stop kRows[] = {
        {IMG::SEVEN, IMG::BAR, IMG::SEVEN},       {IMG::SEVEN, IMG::BAR, IMG::BAR},
        {IMG::BAR, IMG::SEVEN, IMG::BAR},         {IMG::BAR, IMG::SEVEN, IMG::SEVEN},
        {IMG::PIERROT, IMG::SEVEN, IMG::PIERROT}, {IMG::PIERROT, IMG::BAR, IMG::PIERROT},
        {IMG::BAR, IMG::CHERRY, IMG::BAR},        {IMG::SEVEN, IMG::CHERRY, IMG::SEVEN},
    };
    return kRows[random.range(0, 8)];
}

// A cherry on the left; a bonus cherry hides its bonus with a drawn centre.
inline Stop drawStopCherry(GameRandom& random, bool isBonus) {
    using IMG = GlobalData::KOYAKU_IMG;
    const IMG centre = isBonus ? drawCherrySideSymbol(random) : IMG::CHERRY;
    const IMG right = drawCherrySideSymbol(random);
    return {IMG::CHERRY, centre, right};
}

inline Stop drawStop(GameRandom& random, GlobalData::KOYAKU koyaku) {
    using IMG = GlobalData::KOYAKU_IMG;
    using KOYAKU = GlobalData::KOYAKU;
    // The small roles line up one symbol; NONE where the stop is drawn.
    static constexpr IMG kLinedUp[] = {
        IMG::NONE, IMG::REP,  IMG::BUDO, IMG::PIERROT, IMG::BELL, IMG::NONE,
        IMG::NONE, IMG::NONE, IMG::NONE, IMG::NONE,    IMG::NONE,
    };
    const auto index = static_cast<std::size_t>(koyaku);
    if (index < std::size(kLinedUp) && kLinedUp[index] != IMG::NONE) {
        const IMG symbol = kLinedUp[index];
        return {symbol, symbol, symbol};
    }
    switch (koyaku) {
        case KOYAKU::NONE:
            return drawStopNone(random);
        case KOYAKU::CHERRY:
            return drawStopCherry(random, false);
        case KOYAKU::CHERRY_REG:
        case KOYAKU::CHERRY_BIG:
            return drawStopCherry(random, true);
        case KOYAKU::BONUS_REG:
            return random.range(0, 100) < 50 ? Stop{IMG::SEVEN, IMG::SEVEN, IMG::BAR}
                                             : Stop{IMG::BAR, IMG::BAR, IMG::SEVEN};
        case KOYAKU::BONUS_BIG:
            return random.range(0, 100) < 50 ? Stop{IMG::SEVEN, IMG::SEVEN, IMG::SEVEN}
                                             : Stop{IMG::BAR, IMG::BAR, IMG::BAR};
        case KOYAKU::REACH:
            return drawStopReach(random);
        default:
            return {IMG::NONE, IMG::NONE, IMG::NONE};
    }
}

}  // namespace lumora::reels
