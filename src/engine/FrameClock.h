#pragma once

#include <cstdint>

namespace lumora::engine {

// The time each frame stands for. Virtual: exactly one step per frame, so
// headless runs are deterministic. Real: the measured time since the last
// frame, capped so a stall (a dragged window, a debugger) does not make
// every timer fire at once.
class FrameClock {
  public:
    static FrameClock virtualSteps(double step) { return FrameClock(step); }
    static FrameClock realTime() { return FrameClock(0.0); }

    // Seconds for the frame that starts now.
    double tick();
    bool isVirtual() const { return _step > 0.0; }
    double elapsed() const { return _elapsed; }

  private:
    explicit FrameClock(double step) : _step(step) {}

    double _step;
    std::uint64_t _last = 0;
    double _elapsed = 0.0;
};

}  // namespace lumora::engine
