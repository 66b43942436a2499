#pragma once

#include <SDL_blendmode.h>
#include <SDL_pixels.h>
#include <SDL_rect.h>

#include <cstdint>
#include <optional>

struct SDL_Renderer;
struct SDL_Texture;

namespace lumora::engine {

class Node;

// One copy or fill the renderer asks SDL for, kept so a frame can be
// composed from a cached layer plus what changed.
struct DrawCommand {
    SDL_Texture* texture = nullptr;  // null: a filled rectangle in `color`
    SDL_Rect source{};
    SDL_FRect target{};
    SDL_Color color{255, 255, 255, 255};  // colour and alpha modulation, or the fill
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    std::optional<SDL_Rect> clip;
    // Which node drew it, and which of that node's draws it is.
    const Node* owner = nullptr;
    int part = 0;
};

// Everything that decides the pixels a command writes.
std::uint64_t signatureOf(const DrawCommand& command);

// The pixels the software renderer writes for the command (it truncates the
// target to whole pixels), cut to the clip and to a target of that size.
SDL_Rect writtenPixels(const DrawCommand& command, int width, int height);

// A rectangle that holds every pixel the command can touch on any renderer.
SDL_Rect reachOf(const DrawCommand& command, int width, int height);

// Sends the command to SDL.
void execute(SDL_Renderer* renderer, const DrawCommand& command);

}  // namespace lumora::engine
