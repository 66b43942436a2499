#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string_view>

// The program's log: one line per message at one of four levels. A line goes
// to the console (standard error, or what the platform puts in its place:
// SDL's log in the game, so a phone's logcat shows it) when it is at the
// console's level or more severe, and to the log file, while one is open,
// when it is at the file's level or more severe. Used from the main thread.
namespace lumora::log {

// Most severe first: a level lets through itself and every level above it.
enum class Level { Error, Warn, Info, Debug };

using Sink = std::function<void(Level, std::string_view)>;

// Replaces the console's destination; an empty sink restores standard error.
void setConsole(Sink sink);
// Info until raised (--verbose) or lowered.
void setConsoleLevel(Level level);
Level consoleLevel();

// The log file's name in the data folder.
inline constexpr const char* kFileName = "lumora.log";

// The log file keeps this many bytes at most; past them it is renamed to
// NAME.1 (replacing the one before) and started afresh, so the recent past
// survives and the two files never hold more than twice this.
inline constexpr std::uintmax_t kFileLimit = 1024 * 1024;

// Appends to the file at `path` until closeFile(). A file that cannot be
// written is said once on the console and leaves the console alone: false.
bool openFile(const std::filesystem::path& path, std::uintmax_t limit = kFileLimit);
void closeFile();
// Info until changed.
void setFileLevel(Level level);

// Whether a line at this level reaches the console or the file: lines that
// nobody reads are not built.
bool wanted(Level level);

void write(Level level, std::string_view line);

// Each joins its pieces without separators into one line, the way the
// game's messages are built ("AutoGameを", n, "G 加算するよ").
template <class... Pieces>
void print(Level level, const Pieces&... pieces) {
    if (!wanted(level)) {
        return;
    }
    std::ostringstream line;
    (line << ... << pieces);
    write(level, line.str());
}

template <class... Pieces>
void error(const Pieces&... pieces) {
    print(Level::Error, pieces...);
}

template <class... Pieces>
void warn(const Pieces&... pieces) {
    print(Level::Warn, pieces...);
}

template <class... Pieces>
void info(const Pieces&... pieces) {
    print(Level::Info, pieces...);
}

template <class... Pieces>
void debug(const Pieces&... pieces) {
    print(Level::Debug, pieces...);
}

}  // namespace lumora::log
