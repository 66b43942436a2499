#include "play/StepChain.h"

#include <utility>

#include "engine/Scene.h"

namespace lumora::game {

void StepChain::after(double seconds, std::function<void()> step) {
    const double now = _owner.scene().timers().now();
    _due = (_inStep ? _due : now) + seconds;
    if (_inStep && _due <= now) {
        // Already due: runs as soon as the current step returns, so long
        // chains never deepen the stack.
        _dueNow = std::move(step);
        return;
    }
    _owner.after(_due - now, [this, next = std::move(step)]() mutable { run(std::move(next)); });
}

void StepChain::run(std::function<void()> step) {
    _inStep = true;
    step();
    while (_dueNow) {
        std::function<void()> next = std::move(*_dueNow);
        _dueNow.reset();
        next();
    }
    _inStep = false;
}

}  // namespace lumora::game
