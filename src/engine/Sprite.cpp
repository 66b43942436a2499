/*
 * Picks the pixels a sprite draws; a set region wins even without a texture.
 */
#include "engine/Sprite.h"

#include "engine/Texture.h"

namespace lumora::engine {

SDL_Rect Sprite::sourceRect() const {
    if (region) {
        return *region;
    }
    return texture ? SDL_Rect{0, 0, texture->width, texture->height} : SDL_Rect{0, 0, 0, 0};
}

}  // namespace lumora::engine
