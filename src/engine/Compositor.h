#pragma once

#include <SDL_pixels.h>
#include <SDL_rect.h>

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Damage.h"
#include "engine/DrawCommand.h"
#include "engine/SdlHandles.h"

namespace lumora::engine {

// What the last composed frame cost.
struct DrawStats {
    std::uint64_t pixels =
        0;             // pixels written to any target, the layer and the final copy included
    int commands = 0;  // commands sent to SDL
    bool layerRebuilt = false;
};

// Composes a frame from what the previous frame left and the draws that
// changed. Only the rectangles where the new draws differ from the last
// frame's are drawn again; the rest keeps its pixels. Inside them, a cached
// layer of steady draws (a draw that has stayed the same for a while, with
// nothing changing beneath it) is copied instead of drawn, and nothing under
// an opaque draw that covers a rectangle is drawn at all. A layer that grows
// by draws over all of its own (a dim and a dialog over a steady scene) is
// drawn over a copy of the old one, which is kept: when they go, the old
// layer serves again without a draw.
//
// The picture is the same to the pixel as a full redraw: every pixel sees
// its draws in the same order, and a scaled picture is never cut by a
// rectangle (the software renderer samples a cut one differently), so its
// rectangle grows to hold it whole.
class Compositor {
  public:
    // Frames a draw must stay unchanged before it joins the layer: longer
    // than a game, so counters that change every game stay out of it.
    static constexpr std::uint64_t STABLE_FRAMES = 90;
    // Frames in a row a steady draw must have had nothing changing beneath
    // it: a frame over a strip that moves every other frame stays out
    // instead of joining and leaving the layer by turns.
    static constexpr std::uint64_t SETTLE_FRAMES = 10;
    // A draw over the whole screen (the dim under a dialog) joins as soon
    // as it stays one frame over a steady scene: it costs a full pass every
    // frame it is drawn, and what changes over it is usually small.
    static constexpr std::uint64_t COVER_FRAMES = 1;

    // `format` is the output's pixel format: the layer must match it for
    // its copy to be exact.
    Compositor(SDL_Renderer* renderer, Uint32 format);

    // Draws the commands over the clear colour into a target of that size
    // (the viewport already set); `frame` counts the application's frames.
    // `outputKept` says the output still holds the last composed frame (an
    // off-screen surface); otherwise the frame is kept in a texture of its
    // own and copied whole to the output.
    void compose(const std::vector<DrawCommand>& commands, SDL_Color clear, int width, int height,
                 std::uint64_t frame, bool outputKept);
    const DrawStats& stats() const { return _stats; }
    // Drops what the kept frame and the layer hold, for when their textures
    // lost their pixels (a renderer may lose its targets).
    void forget();

  private:
    struct History {
        std::uint64_t signature = 0;
        std::uint64_t since = 0;
        std::uint64_t seen = 0;
        std::uint64_t unblockedSince = 0;
    };
    struct KeyHash {
        std::size_t operator()(const std::pair<const Node*, int>& key) const {
            return std::hash<const void*>()(key.first) ^
                   (static_cast<std::size_t>(key.second) << 1);
        }
    };
    // Where the last frame's pixels are kept: in the output, in a texture of
    // their own, or nowhere (drawn straight to an output that forgets them;
    // nothing drawn yet).
    enum class Kept { Nothing, Output, Canvas, Direct };

    bool ensureTarget(TextureHandle& texture, int width, int height);
    void drawDirect(const std::vector<DrawCommand>& commands, SDL_Color clear, int width,
                    int height);
    void send(const DrawCommand& command, int width, int height);
    std::vector<bool> chooseLayer(const std::vector<DrawCommand>& commands,
                                  const std::vector<DrawEntry>& entries,
                                  const std::vector<bool>& steady, const std::vector<bool>& settled,
                                  SDL_Color clear, int width, int height);
    // The first draw a rectangle needs: the last one that covers it with
    // opaque pixels, or none when the layer lies beneath them all.
    std::size_t firstDrawn(const std::vector<DrawCommand>& commands,
                           const std::vector<bool>& inLayer, const SDL_Rect& rect, int width,
                           int height) const;
    SDL_Rect holdScaledWhole(const std::vector<DrawCommand>& commands,
                             const std::vector<DrawEntry>& entries,
                             const std::vector<bool>& inLayer, SDL_Rect rect, int width,
                             int height) const;
    // The pixels redraw() writes for the rectangle.
    std::uint64_t redrawCost(const std::vector<DrawCommand>& commands,
                             const std::vector<DrawEntry>& entries,
                             const std::vector<bool>& inLayer, const SDL_Rect& rect, int width,
                             int height) const;
    void redraw(const std::vector<DrawCommand>& commands, const std::vector<DrawEntry>& entries,
                const std::vector<bool>& inLayer, const SDL_Rect& rect, int width, int height);

    // Makes the layer hold `contents`, the members' signatures after the clear.
    void buildLayer(const std::vector<DrawCommand>& commands, const std::vector<bool>& inLayer,
                    std::vector<std::uint64_t> contents, SDL_Color clear, int width, int height);

    SDL_Renderer* _renderer;
    Uint32 _format;
    TextureHandle _layer;
    // The layer the current one was grown from, and what it holds.
    TextureHandle _base;
    std::vector<std::uint64_t> _baseContents;
    TextureHandle _canvas;
    int _width = 0;
    int _height = 0;
    // What the layer holds: the clear colour and its draws, in order.
    std::vector<std::uint64_t> _layerContents;
    // What the last frame showed, and where it was kept.
    std::vector<DrawEntry> _shown;
    std::uint64_t _shownClear = 0;
    Kept _kept = Kept::Nothing;
    bool _changedLittle = false;
    std::unordered_map<std::pair<const Node*, int>, History, KeyHash> _history;
    DrawStats _stats;
};

}  // namespace lumora::engine
