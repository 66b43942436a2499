/*
 * Drives a play cycle without a clock. Each effect list the cycle returns goes through take(),
 * which queues timers and count-ups as the timer that ends them and passes the rest to the
 * handler. settle() answers that queue oldest first and works the button through the bonus spin
 * once it is empty. begin() comes first, then press() and, if it returned true, finish();
 * playGame() does both.
 */
#include "sim/CyclePlayer.h"

#include <utility>

namespace lumora::sim {
namespace {

using Kind = PlayEffect::Kind;
using Timer = PlayEffect::Timer;
using State = PlayCycle::State;

// The timer that ends a count-up the cycle asked for.
Timer endOf(const PlayEffect& effect) {
    switch (effect.kind) {
        case Kind::TIMER:
            return effect.timer;
        case Kind::MEDALS_COUNTED_UP:
            return Timer::MEDALS_LENT;
        case Kind::PAYOUT_COUNTED_UP:
            // A nonzero b ends the count with the bonus timer, 0 with the normal payout timer.
            return effect.b != 0 ? Timer::BONUS_COUNTED : Timer::PAYOUT_COUNTED;
        default:
            return Timer::NONE;
    }
}

}  // namespace

CyclePlayer::CyclePlayer(PlayCycle& cycle, EffectHandler handler)
    : _cycle(cycle), _handler(std::move(handler)) {
    _cycle.listenOnly({Kind::TIMER, Kind::MEDALS_COUNTED_UP, Kind::PAYOUT_COUNTED_UP,
                       Kind::MISSION_CHECK});
}

void CyclePlayer::take(const PlayEffects& effects) {
    for (const PlayEffect& effect : effects) {
        const Timer timer = endOf(effect);
        if (timer != Timer::NONE) {
            _timers.push_back(timer);
        } else if (_handler) {
            _handler(effect);
        }
    }
}

// Answers the timers, and presses and releases through the bonus spin,
// until the cycle waits for the next game (or for nothing it can be given).
void CyclePlayer::settle() {
    for (;;) {
        // Timers go before the button: an answer can change the state and queue more timers, so
        // the state is read only when none is left.
        if (!_timers.empty()) {
            const Timer timer = _timers.front();
            _timers.pop_front();
            take(_cycle.elapsed(timer));
            continue;
        }
        switch (_cycle.state()) {
            case State::BONUS_ARMED:
                take(_cycle.release());
                continue;
            case State::BONUS_READY:
            case State::REEL_1_READY:
            case State::REEL_2_READY:
            case State::REEL_3_READY:
                take(_cycle.press());
                take(_cycle.release());
                continue;
            default:
                return;
        }
    }
}

void CyclePlayer::begin(bool isContinue) {
    take(_cycle.begin(isContinue, 0));
    settle();
}

bool CyclePlayer::press() {
    take(_cycle.press());
    // Only GAME_HELD means that a game started. Otherwise the button is let go right here, and
    // finish() must not follow.
    if (_cycle.state() == State::GAME_HELD) {
        return true;
    }
    take(_cycle.release());
    return false;
}

void CyclePlayer::finish() {
    take(_cycle.release());
    settle();
}

bool CyclePlayer::playGame() {
    if (!press()) {
        return false;
    }
    finish();
    return true;
}

}  // namespace lumora::sim
