#pragma once

#include <memory>

// SDL's types, declared as SDL declares them, so that the many headers that
// hold a handle do not pull in SDL's headers as well.
struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct Mix_Chunk;
typedef struct _TTF_Font TTF_Font;
typedef struct _SDL_Haptic SDL_Haptic;
typedef struct _SDL_GameController SDL_GameController;

// Owning handles for SDL objects: every handle frees itself, so no error path
// can leak a texture or a font.
namespace lumora::engine {

struct SdlDeleter {
    void operator()(SDL_Window* p) const;
    void operator()(SDL_Renderer* p) const;
    void operator()(SDL_Texture* p) const;
    void operator()(SDL_Surface* p) const;
    void operator()(TTF_Font* p) const;
    void operator()(Mix_Chunk* p) const;
    void operator()(SDL_Haptic* p) const;
    void operator()(SDL_GameController* p) const;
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
