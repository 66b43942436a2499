#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

// The core's debug log: one line per message, with an error form. The
// platform layer routes it (to SDL's log in the game, to a capture in tests);
// until then lines go to standard error.
namespace lumora::log {

enum class Level { Debug, Error };

using Sink = std::function<void(Level, std::string_view)>;

// Replaces the destination of every later line; an empty sink restores stderr.
void setSink(Sink sink);

void write(Level level, std::string_view line);

// Joins the pieces without separators into one line, the way the game's
// messages are built ("AutoGameを", n, "G 加算するよ").
template <class... Pieces>
void debug(const Pieces&... pieces) {
    std::ostringstream line;
    (line << ... << pieces);
    write(Level::Debug, line.str());
}

template <class... Pieces>
void error(const Pieces&... pieces) {
    std::ostringstream line;
    (line << ... << pieces);
    write(Level::Error, line.str());
}

}  // namespace lumora::log
