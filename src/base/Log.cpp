/*
 * Sends each line to the console and, while one is open, to the log file, each with its own
 * threshold. All functions share one Outputs object without a lock. A file that fails on opening
 * or on a later write is dropped with one console warning, and logging goes on without it.
 */
#include "base/Log.h"

#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "base/LocalClock.h"
#include "base/LogFile.h"

namespace lumora::log {
namespace {

struct Outputs {
    Sink console;
    Level consoleLevel = Level::Info;
    std::unique_ptr<LogFile> file;
    Level fileLevel = Level::Info;
};

Outputs& outputs() {
    static Outputs state;
    return state;
}

bool passes(Level level, Level threshold) {
    // Lower values are more severe: with threshold Info (2), Warn (1) passes and Debug (3) does
    // not.
    return static_cast<int>(level) <= static_cast<int>(threshold);
}

const char* nameOf(Level level) {
    switch (level) {
        case Level::Error:
            return "ERROR";
        case Level::Warn:
            return "WARN";
        case Level::Info:
            return "INFO";
        case Level::Debug:
            return "DEBUG";
    }
    return "";
}

void toConsole(Level level, std::string_view line) {
    if (const Sink& sink = outputs().console) {
        sink(level, line);
        return;
    }
    // A string_view need not end in a null character, so its length is passed along.
    std::fprintf(stderr, "%s: %.*s\n", nameOf(level), static_cast<int>(line.size()), line.data());
}

std::string stamped(Level level, std::string_view line) {
    const LocalDateTime t = localNow();
    // The usual stamp takes 26 characters and the terminator; snprintf cuts anything longer than
    // the buffer.
    char stamp[48];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d %-5s ", t.year, t.month,
                  t.day, t.hour, t.minute, t.second, nameOf(level));
    return stamp + std::string(line);
}

// The file is let go before the warning, which would otherwise go to it.
void dropFile() {
    const LogFile& file = *outputs().file;
    // Built before the reset, which destroys the object `file` refers to.
    const std::string warning = "the log file " + file.path().string() + " cannot be written (" +
                                file.problem() + "); the log goes to the console only";
    outputs().file.reset();
    // Bypasses the threshold, so the warning appears even when the console shows errors only.
    toConsole(Level::Warn, warning);
}

}  // namespace

void setConsole(Sink sink) {
    outputs().console = std::move(sink);
}

void setConsoleLevel(Level level) {
    outputs().consoleLevel = level;
}

Level consoleLevel() {
    return outputs().consoleLevel;
}

bool openFile(const std::filesystem::path& path, std::uintmax_t limit) {
    outputs().file = std::make_unique<LogFile>(path, limit);
    if (!outputs().file->isOpen()) {
        dropFile();
        return false;
    }
    return true;
}

void closeFile() {
    outputs().file.reset();
}

void setFileLevel(Level level) {
    outputs().fileLevel = level;
}

bool wanted(Level level) {
    const Outputs& state = outputs();
    return passes(level, state.consoleLevel) || (state.file && passes(level, state.fileLevel));
}

void write(Level level, std::string_view line) {
    Outputs& state = outputs();
    if (passes(level, state.consoleLevel)) {
        toConsole(level, line);
    }
    // The stamped line is built only if the file takes this level. A failed append drops the file,
    // so later lines skip this step.
    if (state.file && passes(level, state.fileLevel) && !state.file->append(stamped(level, line))) {
        dropFile();
    }
}

}  // namespace lumora::log
