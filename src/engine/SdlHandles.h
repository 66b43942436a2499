/*
 * Pairs each SDL, SDL_ttf and SDL_mixer pointer type with its release call through one overloaded
 * function object, so the handle aliases differ only in the type they own. Handles can be moved
 * but not copied, and each must be gone before the library behind it is shut down.
 */
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <memory>

// Owning handles for SDL objects: every handle frees itself, so no error path
// can leak a texture or a font.
namespace lumora::engine {

struct SdlDeleter {
    void operator()(SDL_Window* p) const { SDL_DestroyWindow(p); }
    void operator()(SDL_Renderer* p) const { SDL_DestroyRenderer(p); }
    // Destroying a renderer also frees its textures, so a texture handle has to be released before
    // the renderer it came from.
    void operator()(SDL_Texture* p) const { SDL_DestroyTexture(p); }
    void operator()(SDL_Surface* p) const { SDL_FreeSurface(p); }
    void operator()(TTF_Font* p) const { TTF_CloseFont(p); }
    void operator()(Mix_Chunk* p) const { Mix_FreeChunk(p); }
    void operator()(SDL_Haptic* p) const { SDL_HapticClose(p); }
    void operator()(SDL_GameController* p) const { SDL_GameControllerClose(p); }
};

using WindowHandle = std::unique_ptr<SDL_Window, SdlDeleter>;
using RendererHandle = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using TextureHandle = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, SdlDeleter>;
using FontHandle = std::unique_ptr<TTF_Font, SdlDeleter>;
using ChunkHandle = std::unique_ptr<Mix_Chunk, SdlDeleter>;
using HapticHandle = std::unique_ptr<SDL_Haptic, SdlDeleter>;
using GameControllerHandle = std::unique_ptr<SDL_GameController, SdlDeleter>;

}  // namespace lumora::engine
