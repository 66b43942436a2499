/*
 * Keeps tweens as shared entries, while callers hold weak handles that only read or set flags on
 * them. beginFrame moves the frame counter on and stores the time step, then advance moves each
 * running entry by that step and drops the done ones. A killed tween therefore stays in the list
 * until the next advance or clear.
 */
#include "engine/TweenManager.h"

namespace lumora::engine {

void TweenHandle::pause() {
    if (auto entry = _entry.lock()) {
        entry->paused = true;
    }
}

void TweenHandle::play() {
    if (auto entry = _entry.lock()) {
        entry->paused = false;
    }
}

void TweenHandle::kill() {
    if (auto entry = _entry.lock()) {
        entry->done = true;
    }
}

bool TweenHandle::isActive() const {
    const auto entry = _entry.lock();
    return entry && !entry->done;
}

bool TweenHandle::isPlaying() const {
    const auto entry = _entry.lock();
    return entry && !entry->done && !entry->paused;
}

TweenHandle TweenManager::play(Tween tween) {
    auto entry = std::make_shared<detail::TweenEntry>();
    entry->tween = std::move(tween);
    entry->addedFrame = _frame;
    _entries.push_back(entry);
    return TweenHandle(entry);
}

TweenHandle TweenManager::delayedCall(double seconds, std::function<void()> callback) {
    return play(Tween::interval(seconds).onComplete(std::move(callback)));
}

void TweenManager::clear() {
    for (const auto& entry : _entries) {
        // Marked before the list is emptied: advance may be looping over its own copy, and this
        // flag makes it skip the rest.
        entry->done = true;
    }
    _entries.clear();
}

std::size_t TweenManager::activeCount() const {
    std::size_t count = 0;
    for (const auto& entry : _entries) {
        count += entry->done ? 0 : 1;
    }
    return count;
}

void TweenManager::beginFrame(double dt) {
    ++_frame;
    _dt = dt;
}

void TweenManager::advance() {
    // Callbacks may add tweens (appended, not moved this frame) or clear the
    // manager; hold the entries so none is freed while it runs.
    const auto entries = _entries;
    for (const auto& entry : entries) {
        // A tween added while _frame is 5 has addedFrame 5, so it waits until beginFrame makes the
        // counter 6.
        if (entry->done || entry->paused || entry->addedFrame >= _frame) {
            continue;
        }
        if (!entry->tween.advance(_dt)) {
            entry->done = true;
        }
    }
    std::erase_if(_entries, [](const auto& entry) { return entry->done; });
}

}  // namespace lumora::engine
