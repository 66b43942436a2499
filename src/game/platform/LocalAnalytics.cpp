/*
 * Turns each event into one JSON line, writes it to the log and appends it to a file that is
 * opened afresh for every event.
 */
#include "platform/LocalAnalytics.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "base/LocalClock.h"
#include "base/Log.h"

namespace lumora::game {
namespace {

std::string isoLocalTime(const LocalDateTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return text;
}

}  // namespace

LocalAnalytics::LocalAnalytics(const std::filesystem::path& dataFolder)
    : _file(dataFolder / FILE_NAME) {}

std::string LocalAnalytics::eventLine(std::string_view name, std::string_view localTime) {
    // ordered: the event's name comes first, as readers of the file expect.
    return nlohmann::ordered_json{{"event", name}, {"time", localTime}}.dump(
        -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void LocalAnalytics::logEvent(std::string_view name) {
    const std::string line = eventLine(name, isoLocalTime(localNow()));
    log::debug("analytics: ", line);
    // Binary mode keeps the line break a bare '\n' on every platform.
    std::ofstream out(_file, std::ios::app | std::ios::binary);
    out << line << '\n';
    // Flushed before the test so that a failed write, like a failed open, shows in the stream's
    // state.
    out.flush();
    if (!out && !_failureReported) {
        _failureReported = true;
        log::error("analytics events cannot be written to ", _file.string());
    }
}

}  // namespace lumora::game
