#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lumora::game {

// Our own analytics service, kept on the player's machine: each custom event
// is appended as one JSON line, {"event":"NAME","time":"YYYY-MM-DDTHH:MM:SS"}
// in local time, to "analytics.jsonl" in the player's data folder, and
// written to the log. Nothing is sent anywhere.
class LocalAnalytics {
  public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";

    explicit LocalAnalytics(const std::filesystem::path& dataFolder);

    // A file that cannot be written is reported once; the game goes on.
    void logEvent(std::string_view name);

    const std::filesystem::path& file() const { return _file; }

    // The event's line, without the line break.
    static std::string eventLine(std::string_view name, std::string_view localTime);

  private:
    std::filesystem::path _file;
    bool _failureReported = false;
};

}  // namespace lumora::game
