/*
 * Releases each kind of handle with the matching call of SDL, SDL_mixer or SDL_ttf; unique_ptr
 * skips the deleter when it is empty.
 */
#include "engine/SdlHandles.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

namespace lumora::engine {

void SdlDeleter::operator()(SDL_Window* p) const {
    SDL_DestroyWindow(p);
}
// SDL frees a renderer's textures along with it, so release texture handles first.
void SdlDeleter::operator()(SDL_Renderer* p) const {
    SDL_DestroyRenderer(p);
}
void SdlDeleter::operator()(SDL_Texture* p) const {
    SDL_DestroyTexture(p);
}
void SdlDeleter::operator()(SDL_Surface* p) const {
    SDL_FreeSurface(p);
}
void SdlDeleter::operator()(TTF_Font* p) const {
    TTF_CloseFont(p);
}
void SdlDeleter::operator()(Mix_Chunk* p) const {
    Mix_FreeChunk(p);
}
void SdlDeleter::operator()(SDL_Haptic* p) const {
    SDL_HapticClose(p);
}
void SdlDeleter::operator()(SDL_GameController* p) const {
    SDL_GameControllerClose(p);
}

}  // namespace lumora::engine
