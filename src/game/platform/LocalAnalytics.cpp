#include "platform/LocalAnalytics.h"

#include <cstdio>
#include <fstream>

#include "base/LocalClock.h"
#include "log/Log.h"

namespace lumora::game {
namespace {

std::string jsonString(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
            case '"':
                quoted += "\\\"";
                break;
            case '\\':
                quoted += "\\\\";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    quoted += escaped;
                } else {
                    quoted += c;
                }
        }
    }
    return quoted + "\"";
}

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
    return "{\"event\":" + jsonString(name) + ",\"time\":" + jsonString(localTime) + "}";
}

void LocalAnalytics::logEvent(std::string_view name) {
    const std::string line = eventLine(name, isoLocalTime(localNow()));
    log::debug("analytics: ", line);
    std::ofstream out(_file, std::ios::app | std::ios::binary);
    out << line << '\n';
    out.flush();
    if (!out && !_failureReported) {
        _failureReported = true;
        log::error("analytics events cannot be written to ", _file.string());
    }
}

}  // namespace lumora::game
