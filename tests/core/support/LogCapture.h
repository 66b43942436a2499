/*
 * Diverts the log's console into a vector for the length of a scope, saving the console level on
 * entry and restoring it on exit, so that a test can search what was logged.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "base/Log.h"

namespace lumora::test {

// Collects every log line, debug ones included, instead of the console while
// it lives.
class LogCapture {
  public:
    LogCapture() : _level(log::consoleLevel()) {
        log::setConsole([this](log::Level, std::string_view line) { lines.emplace_back(line); });
        log::setConsoleLevel(log::Level::Debug);
    }
    ~LogCapture() {
        log::setConsole({});
        log::setConsoleLevel(_level);
    }
    // The log holds a function bound to this object's address, so a copy would not receive lines.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool contains(const std::string& text) const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    }

    std::vector<std::string> lines;

  private:
    log::Level _level;
};

}  // namespace lumora::test
