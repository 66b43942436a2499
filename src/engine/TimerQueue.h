#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/NodeRef.h"
#include "engine/TimerId.h"

namespace lumora::engine {

// One-shot delayed calls on a frame clock. A timer never fires before its
// interval has passed on that clock; it fires in the first frame whose time
// has reached it, and timers due at the same time fire in the order they
// were scheduled. A timer scheduled from inside a firing callback waits at
// least until the next frame, so a callback that reschedules itself with no
// delay cannot stall the frame.
class TimerQueue {
  public:
    // `owner`: when given, the timer is dropped silently if that node is
    // destroyed before it fires.
    TimerId after(double seconds, std::function<void()> callback, NodeRef owner = {});
    // Returns whether a pending timer was cancelled.
    bool cancel(TimerId id);
    void clear();

    std::size_t pendingCount() const;
    double now() const { return _now; }

    // The two halves of a frame: the clock moves at the start, timers fire
    // at the timer stage; callbacks scheduled in between see the new time.
    void beginFrame(double dt);
    void fireDue();
    // Both halves at once, for stepping by hand.
    void step(double dt) {
        beginFrame(dt);
        fireDue();
    }

  private:
    struct Timer {
        TimerId id;
        double due;
        std::function<void()> callback;
        std::optional<NodeRef> owner;
        bool cancelled = false;
    };

    double _now = 0.0;
    TimerId _nextId = 1;
    std::vector<Timer> _timers;
};

}  // namespace lumora::engine
