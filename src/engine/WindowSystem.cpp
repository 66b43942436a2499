#include "engine/WindowSystem.h"

#ifdef LUMORA_HAVE_X11
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#endif

namespace lumora::engine {

#ifndef LUMORA_HAVE_X11
std::optional<WindowSize> windowSystemSize(SDL_Window*) {
    return std::nullopt;
}
#else
std::optional<WindowSize> windowSystemSize(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
        info.subsystem != SDL_SYSWM_X11) {
        return std::nullopt;
    }
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0) {
        return std::nullopt;
    }
    return WindowSize{attributes.width, attributes.height};
}
#endif

}  // namespace lumora::engine
