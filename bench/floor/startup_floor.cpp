// The least a start of the game can cost: SDL opens the same output the game
// opens (an off-screen surface with the software renderer, or a resizable
// window with its renderer), clears it, presents once and quits. The start-up
// bench times this next to the game, so its ratio is to work that no game
// can skip.
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

bool parseSize(const char* text, int& width, int& height) {
    return std::sscanf(text, "%dx%d", &width, &height) == 2 && width > 0 && height > 0;
}

int presentOnce(SDL_Renderer* renderer) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    // The line the game's --verbose log writes after its first frame.
    std::fprintf(stderr, "first frame shown\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    bool headless = false;
    int width = 540;
    int height = 960;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--headless") == 0) {
            headless = true;
        } else if (std::strcmp(argv[i], "--screen") == 0 && i + 1 < argc &&
                   parseSize(argv[i + 1], width, height)) {
            ++i;
        } else {
            std::fprintf(stderr, "usage: lumora_startup_floor [--headless] [--screen WxH]\n");
            return 2;
        }
    }
    if (headless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "SDL cannot start: %s\n", SDL_GetError());
        return 1;
    }
    int status = 1;
    if (headless) {
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (renderer != nullptr) {
            status = presentOnce(renderer);
            SDL_DestroyRenderer(renderer);
        }
        SDL_FreeSurface(surface);
    } else {
        SDL_Window* window =
            SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        SDL_Renderer* renderer =
            window ? SDL_CreateRenderer(window, -1,
                                        SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
                   : nullptr;
        if (window != nullptr && renderer == nullptr) {
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        }
        if (renderer != nullptr) {
            status = presentOnce(renderer);
            SDL_DestroyRenderer(renderer);
        }
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
    }
    if (status != 0) {
        std::fprintf(stderr, "no output: %s\n", SDL_GetError());
    }
    SDL_Quit();
    return status;
}
