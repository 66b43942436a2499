#pragma once

#include <SDL_rect.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/Geometry.h"
#include "engine/OpaqueRows.h"
#include "engine/SdlHandles.h"

namespace lumora::engine {

// A loaded picture, shared by every sprite cut from it.
struct Texture {
    TextureHandle handle;
    int width = 0;
    int height = 0;
    // Every pixel has full alpha, found when it is loaded.
    bool opaque = false;
    // Which parts have full alpha, for the parts a 9-slice or a region draws.
    OpaqueRows opaqueRows;
};

// A picture to draw on a node: a shared texture, the part of it to use and
// optional 9-slice borders. A sprite without a texture draws as a plain
// rectangle in the node's tint, which is how solid overlays are made.
struct Sprite {
    std::shared_ptr<const Texture> texture;
    std::optional<SDL_Rect> region;  // whole texture when empty
    Insets border;
    std::string name;
    bool isFallback = false;  // stands in for a picture that failed to load

    bool hasTexture() const { return texture != nullptr; }
    SDL_Rect sourceRect() const {
        if (region) {
            return *region;
        }
        return texture ? SDL_Rect{0, 0, texture->width, texture->height} : SDL_Rect{0, 0, 0, 0};
    }
    Sprite withBorder(Insets insets) const {
        Sprite copy = *this;
        copy.border = insets;
        return copy;
    }
};

// The picture part of a node, drawn stretched to the node's size.
struct Image {
    Sprite sprite;
    bool preserveAspect = false;  // fit inside the node instead of stretching
};

}  // namespace lumora::engine
