#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "log/Log.h"

namespace lumora::test {

// Collects the core's log lines while it lives.
class LogCapture {
  public:
    LogCapture() {
        log::setSink([this](log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { log::setSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool contains(const std::string& text) const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    }

    std::vector<std::string> lines;
};

}  // namespace lumora::test
