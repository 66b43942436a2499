#pragma once

#include <SDL_rect.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/Geometry.h"

namespace lumora::engine {

// Declared only, so that the many headers that hold a sprite do not read
// SDL's handles; those who look into the picture include Texture.h.
class Texture;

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
    SDL_Rect sourceRect() const;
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
