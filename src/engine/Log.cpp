/*
 * Copies each line to get a terminating null, then hands it to SDL behind "%s", so percent signs
 * in a message print as they are.
 */
#include "engine/Log.h"

#include <SDL.h>

#include <string>

namespace lumora::engine::log {

void infoLine(std::string_view line) {
    const std::string text(line);
    SDL_Log("%s", text.c_str());
}

void errorLine(std::string_view line) {
    const std::string text(line);
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s", text.c_str());
}

}  // namespace lumora::engine::log
