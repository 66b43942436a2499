/*
 * Asks the X server itself, past SDL, for a window's size and for a running window manager.
 * LUMORA_HAVE_X11 picks one of two sets of the same functions at compile time. Without it, or for
 * a window that is not on X11, the answers are neutral: no size, and a manager assumed.
 */
#include "engine/WindowSystem.h"

#ifdef LUMORA_HAVE_X11
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace lumora::engine {

#ifndef LUMORA_HAVE_X11
std::optional<WindowSize> windowSystemSize(SDL_Window*) {
    return std::nullopt;
}

bool windowManagerRuns(SDL_Window*) {
    return true;
}
#else
std::optional<WindowSize> windowSystemSize(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo reads this version to know the layout of the struct, so it is filled in
    // first.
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

// A window manager that follows the desktop standards names its own window
// in the root window's _NET_SUPPORTING_WM_CHECK while it runs.
bool windowManagerRuns(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
        info.subsystem != SDL_SYSWM_X11) {
        return true;
    }
    Display* display = info.info.x11.display;
    // True means the atom is not created; None says that no client has named it on this server.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) {
        return false;
    }
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                          XA_WINDOW, &type, &format, &count, &after, &data);
    // Success alone is not enough: a property that does not exist also returns it, with type None
    // and count 0.
    const bool named = status == Success && type == XA_WINDOW && count == 1;
    if (data != nullptr) {
        XFree(data);
    }
    return named;
}
#endif

}  // namespace lumora::engine
