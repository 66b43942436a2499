#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Tween.h"

namespace lumora::engine {

namespace detail {
struct TweenEntry {
    Tween tween;
    bool paused = false;
    bool done = false;
    std::uint64_t addedFrame = 0;
};
}  // namespace detail

// A handle on a running tween. It goes inert when the tween completes, is
// killed, or its owner is cleared; every call on an inert handle does nothing.
class TweenHandle {
  public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<detail::TweenEntry> entry) : _entry(std::move(entry)) {}

    // Stops time for the tween where it is.
    void pause();
    // Resumes from where it was paused; never rewinds.
    void play();
    void kill();
    bool isActive() const;
    bool isPlaying() const;

  private:
    std::weak_ptr<detail::TweenEntry> _entry;
};

// The running tweens of one owner (a scene, or the application for long-lived
// services). A tween starts playing when added and first moves in the frame
// after the one it was added in, so it shows its start value first.
class TweenManager {
  public:
    TweenHandle play(Tween tween);
    TweenHandle delayedCall(double seconds, std::function<void()> callback);
    void clear();
    std::size_t activeCount() const;

    void beginFrame(double dt);
    void advance();
    // Both halves at once, for stepping by hand.
    void step(double dt) {
        beginFrame(dt);
        advance();
    }

  private:
    std::vector<std::shared_ptr<detail::TweenEntry>> _entries;
    std::uint64_t _frame = 0;
    double _dt = 0.0;
};

}  // namespace lumora::engine
