#pragma once

#include <optional>

struct SDL_Window;

namespace lumora::engine {

struct WindowSize {
    int width = 0;
    int height = 0;

    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// The size the window system itself gives the window, where SDL's own idea
// can be wrong: a full-screen request that nothing answers (an X server
// without a window manager) leaves SDL sure it has the whole display while
// the window keeps its size. Nothing where the window system cannot be asked
// (not X11, or built without it).
std::optional<WindowSize> windowSystemSize(SDL_Window* window);

// Whether a window manager looks after the window's display, so the window
// will get a frame; true where the window system cannot be asked.
bool windowManagerRuns(SDL_Window* window);

}  // namespace lumora::engine
