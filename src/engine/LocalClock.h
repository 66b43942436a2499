#pragma once

#include <optional>

namespace lumora::engine {

// A local wall-clock moment, field by field.
struct LocalTime {
    int year = 1970;
    int month = 1;    // 1..12
    int day = 1;      // 1..31
    int hour = 0;     // 0..23
    int minute = 0;   // 0..59
    int second = 0;   // 0..60
    int weekday = 4;  // 0 Sunday .. 6 Saturday

    friend bool operator==(const LocalTime&, const LocalTime&) = default;
};

// The local clock. Pinned, it always answers the pinned moment, so tests and
// headless runs do not depend on the day they run.
class LocalClock {
  public:
    LocalTime now() const;
    void pin(const LocalTime& moment) { _pinned = moment; }
    void unpin() { _pinned.reset(); }
    bool isPinned() const { return _pinned.has_value(); }

  private:
    std::optional<LocalTime> _pinned;
};

}  // namespace lumora::engine
