/*
 * Installs a console sink that passes each log line to SDL's application category, with the level
 * translated to an SDL priority.
 */
#include "engine/SdlLog.h"

#include <SDL.h>

#include <string>
#include <string_view>

#include "base/Log.h"

namespace lumora::engine {
namespace {

SDL_LogPriority priorityOf(log::Level level) {
    switch (level) {
        case log::Level::Error:
            return SDL_LOG_PRIORITY_ERROR;
        case log::Level::Warn:
            return SDL_LOG_PRIORITY_WARN;
        case log::Level::Info:
            return SDL_LOG_PRIORITY_INFO;
        case log::Level::Debug:
            return SDL_LOG_PRIORITY_DEBUG;
    }
    // A level not listed above is logged as info.
    return SDL_LOG_PRIORITY_INFO;
}

}  // namespace

void routeLogToSdl() {
    // Our log has chosen the lines already; SDL would drop debug ones.
    SDL_LogSetPriority(SDL_LOG_CATEGORY_APPLICATION, SDL_LOG_PRIORITY_DEBUG);
    log::setConsole([](log::Level level, std::string_view line) {
        // A string_view need not end in a zero byte, which "%s" requires, hence the copy.
        const std::string text(line);
        SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, priorityOf(level), "%s", text.c_str());
    });
}

}  // namespace lumora::engine
