#pragma once

#include "main/LocalData.h"
#include "main/PlayCycle.h"
#include "util/Saturating.h"

// When the play screen may speak to the player over the machine, read from
// the play cycle's state, so that nothing of it has to be told by an effect.
namespace lumora::guide {

// Whether the lamp lit now is the player's first ever. TutorialComplete in
// M_System keeps that the help was shown; a player with a bonus already (in a
// settled play or in this one) has met the lamp, even with a save from before
// the flag was kept.
inline bool isFirstLampEver(const LocalData& local) {
    const DHistoryEntity& history = local.dHistoryEntity;
    const DGameEntity& game = local.dGameEntity;
    return local.mSystemEntity.TutorialComplete == 0 &&
           saturatedAdd(history.TotalBigBonus, history.TotalRegBonus) <= 0 &&
           saturatedAdd(game.BigBonusCount, game.RegBonusCount) <= 0;
}

// The first lamp's help stays from the lamp's lighting until the press that
// spins the reels, where the stops left take over.
constexpr bool lampHelpStays(PlayCycle::State state) {
    using S = PlayCycle::State;
    return state == S::LAMP_LIT || state == S::BONUS_ARMED || state == S::BONUS_READY;
}

// A mission banner stands over the reels: it may appear only while nothing
// on them is still to be read, once a game's result is shown and its payout
// (a bonus's too) counted.
constexpr bool bannerMayAppear(PlayCycle::State state) {
    using S = PlayCycle::State;
    return state == S::IDLE || state == S::BONUS_SETTLING;
}

}  // namespace lumora::guide
