#pragma once

#include <deque>
#include <functional>

#include "main/PlayCycle.h"

namespace lumora::sim {

// Plays games through the play cycle as a player who presses and releases
// the start button and then waits for all that follows: the payout count,
// the lamp, the bonus spin and its three stops, the bonus payout. Every timer
// and count-up is answered at once, in the order the cycle set them; every
// other effect goes to the handler. The cycle lists only the timers, the
// count-ups and the missions from then on: that is all a simulation looks at.
class CyclePlayer {
  public:
    using EffectHandler = std::function<void(const PlayEffect&)>;

    explicit CyclePlayer(PlayCycle& cycle, EffectHandler handler = {});

    // Starts the play and waits for its starting medals.
    void begin(bool isContinue);
    // Presses for the next normal game; false when the cycle refused it (no
    // game or too few medals left), and nothing was played.
    bool press();
    // Releases the pressed game and plays on until the button starts a
    // normal game again.
    void finish();
    bool playGame();

  private:
    void take(const PlayEffects& effects);
    void settle();

    PlayCycle& _cycle;
    EffectHandler _handler;
    std::deque<PlayEffect::Timer> _timers;
};

}  // namespace lumora::sim
