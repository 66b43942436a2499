#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Compositor.h"
#include "engine/DrawCommand.h"
#include "engine/Geometry.h"
#include "engine/Screen.h"
#include "engine/TextRenderer.h"
#include "engine/Transform.h"

namespace lumora::engine {

class Node;

// Draws node trees: images stretched (or 9-sliced, or fitted) to the node,
// plain rectangles for images without a picture, text at the real pixel
// size, polylines as columns of filled pixels, group transparency
// multiplied down the tree and clipping rectangles for nodes that clip their
// children.
class Renderer {
  public:
    // `format` is the pixel format of the output drawn into.
    Renderer(SDL_Renderer* renderer, Fonts& fonts, Uint32 format);

    void clear(Color color);
    // Fills one rectangle of the output (the game's box) with the colour.
    void clear(Color color, const SDL_Rect& area);
    // Adds a tree's draws to the frame; present() puts the frame on the
    // output (its viewport set) over the clear colour. `outputKept` says the
    // output still holds the frame presented before.
    void draw(const Node& root, const Screen& screen);
    void present(Color clearColor, std::uint64_t frame, bool outputKept);
    // A hash of the draws added since the last present or discard: two
    // frames with the same one write the same pixels.
    std::uint64_t pendingSignature() const;
    // Drops the draws added, for a frame that keeps the picture it has.
    void discard() { _commands.clear(); }
    // Renders the texts of hidden nodes ahead of time, for at most that many
    // seconds, so a panel that opens finds them ready.
    void prepareHiddenText(const Node& root, const Screen& screen, double seconds);
    // What the last presented frame cost.
    const DrawStats& stats() const { return _compositor.stats(); }
    // The next frame is drawn whole, as if nothing had been drawn before.
    void forgetKeptPixels() { _compositor.forget(); }
    // Ends a frame of the text cache, freeing the oldest texts past its budget.
    void endFrame() { _text.endFrame(); }

  private:
    void drawNode(const Node& node, const WorldTransform& transform, float alpha,
                  const std::optional<SDL_Rect>& clip);
    void drawImage(const Node& node, const SDL_FRect& rect, const WorldTransform& transform,
                   float alpha);
    void drawPolyline(const Node& node, const SDL_FRect& rect, const WorldTransform& transform,
                      float alpha);
    void drawLabel(const Node& node, const SDL_FRect& rect, const WorldTransform& transform,
                   float alpha);
    SDL_FRect toPixels(const LayoutRect& rect) const;
    void emit(DrawCommand command, const Node& owner);
    bool prepareNode(const Node& node, const WorldTransform& transform, bool hidden,
                     Uint64 deadline);

    SDL_Renderer* _renderer;
    TextRenderer _text;
    Compositor _compositor;
    std::vector<DrawCommand> _commands;
    // The clip of the node being drawn, and the number of its next draw.
    std::optional<SDL_Rect> _clip;
    int _part = 0;
    bool _preparing = false;
    Screen _screen{540, 960};
};

}  // namespace lumora::engine
