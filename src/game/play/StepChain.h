#pragma once

#include <functional>
#include <optional>

#include "engine/Component.h"

namespace lumora::game {

// Paces a chain of steps in which each step schedules the next one a fixed
// interval later (the count-ups of medals, payouts and gold). The intervals
// are shorter than a frame (8 to 25 ms), and a timer set from inside a timer
// waits for the next frame; so every step that fell due during a frame runs
// in that frame, and a count keeps its speed at any frame rate.
class StepChain {
  public:
    explicit StepChain(const engine::Component& owner) : _owner(owner) {}

    // Called from outside a step, starts a new chain `seconds` from now;
    // called from inside a step of this chain, schedules the next step
    // `seconds` after the one that is running was due.
    void after(double seconds, std::function<void()> step);

  private:
    void run(std::function<void()> step);

    const engine::Component& _owner;
    double _due = 0.0;
    bool _inStep = false;
    std::optional<std::function<void()>> _dueNow;
};

}  // namespace lumora::game
