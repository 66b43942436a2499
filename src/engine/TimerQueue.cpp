#include "engine/TimerQueue.h"

#include <algorithm>

namespace lumora::engine {

namespace {
// Sums of 1/60 steps fall a hair short of the decimal interval they add up
// to; without this a 0.05 s timer would wait a fourth frame.
constexpr double kClockTolerance = 1e-6;
}  // namespace

TimerId TimerQueue::after(double seconds, std::function<void()> callback, NodeRef owner) {
    const TimerId id = _nextId++;
    std::optional<NodeRef> bound;
    if (owner) {
        bound = owner;
    }
    _timers.push_back(Timer{id, _now + std::max(0.0, seconds), std::move(callback), bound});
    return id;
}

bool TimerQueue::cancel(TimerId id) {
    for (auto& timer : _timers) {
        if (timer.id == id && !timer.cancelled) {
            timer.cancelled = true;
            return true;
        }
    }
    return false;
}

void TimerQueue::clear() {
    for (auto& timer : _timers) {
        timer.cancelled = true;
    }
}

std::size_t TimerQueue::pendingCount() const {
    return static_cast<std::size_t>(
        std::count_if(_timers.begin(), _timers.end(), [](const Timer& t) { return !t.cancelled; }));
}

void TimerQueue::beginFrame(double dt) {
    _now += std::max(0.0, dt);
}

void TimerQueue::fireDue() {
    // Collected before any callback runs, so timers scheduled by these
    // callbacks wait for a later frame.
    std::vector<std::pair<double, TimerId>> due;
    for (const auto& timer : _timers) {
        if (!timer.cancelled && timer.due <= _now + kClockTolerance) {
            due.emplace_back(timer.due, timer.id);
        }
    }
    // Ids grow with scheduling order, so (due time, id) is the firing order.
    std::sort(due.begin(), due.end());
    for (const auto& entry : due) {
        const TimerId id = entry.second;
        auto it = std::find_if(_timers.begin(), _timers.end(),
                               [id](const Timer& t) { return t.id == id; });
        if (it == _timers.end() || it->cancelled) {
            continue;
        }
        it->cancelled = true;
        const bool ownerGone = it->owner && !*it->owner;
        // The vector may grow inside the callback; move the callback out first.
        std::function<void()> callback = std::move(it->callback);
        if (!ownerGone && callback) {
            callback();
        }
    }
    std::erase_if(_timers, [](const Timer& t) { return t.cancelled; });
}

}  // namespace lumora::engine
