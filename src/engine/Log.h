#pragma once

#include <sstream>
#include <string_view>

// The engine's log: one line per message through SDL_Log, so it lands in
// logcat on a phone and on stderr on a desktop.
namespace lumora::engine::log {

void infoLine(std::string_view line);
void errorLine(std::string_view line);

template <class... Pieces>
void info(const Pieces&... pieces) {
    std::ostringstream line;
    (line << ... << pieces);
    infoLine(line.str());
}

template <class... Pieces>
void error(const Pieces&... pieces) {
    std::ostringstream line;
    (line << ... << pieces);
    errorLine(line.str());
}

}  // namespace lumora::engine::log
