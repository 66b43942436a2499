#pragma once

#include <SDL.h>

#include <optional>

#include "engine/Geometry.h"
#include "engine/Screen.h"
#include "engine/TextRenderer.h"
#include "engine/Transform.h"

namespace lumora::engine {

class Node;

// Draws node trees: images stretched (or 9-sliced, or fitted) to the node,
// plain rectangles for images without a picture, text at the real pixel
// size, group transparency multiplied down the tree and clipping rectangles
// for nodes that clip their children.
class Renderer {
  public:
    Renderer(SDL_Renderer* renderer, Fonts& fonts);

    void clear(Color color);
    // Fills one rectangle of the output (the game's box) with the colour.
    void clear(Color color, const SDL_Rect& area);
    void draw(const Node& root, const Screen& screen);
    // Frees text textures that were not drawn for a while.
    void endFrame() { _text.endFrame(); }

  private:
    void drawNode(const Node& node, const WorldTransform& transform, float alpha,
                  const std::optional<SDL_Rect>& clip);
    void drawImage(const Node& node, const SDL_FRect& rect, const WorldTransform& transform,
                   float alpha);
    void drawLabel(const Node& node, const SDL_FRect& rect, const WorldTransform& transform,
                   float alpha);
    SDL_FRect toPixels(const LayoutRect& rect) const;

    SDL_Renderer* _renderer;
    TextRenderer _text;
    Screen _screen{540, 960};
};

}  // namespace lumora::engine
