#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/DrawCommand.h"
#include "engine/SdlHandles.h"

namespace lumora::engine {

// What the last composed frame cost.
struct DrawStats {
    std::uint64_t pixels = 0;  // pixels written, the layer's own rebuild included
    int commands = 0;          // commands sent to SDL
    bool layerRebuilt = false;
};

// Composes a frame from a cached layer and the draws that change. A draw that
// has stayed the same for a while goes into the layer, unless it overlaps a
// changing draw below it; the layer is drawn once and then copied whole, and
// only the rest is drawn each frame. The layer is drawn again only when a
// draw in it changes, or when enough new steady draws wait outside it. Since no draw moves past one
// that overlaps it, every pixel sees its draws in the same order as a full redraw, so the picture
// is the same to the pixel.
class Compositor {
  public:
    // Frames a draw must stay unchanged before it joins the layer: longer
    // than a game, so counters that change every game stay out of it.
    static constexpr std::uint64_t STABLE_FRAMES = 90;

    // `format` is the output's pixel format: the layer must match it for
    // its copy to be exact.
    Compositor(SDL_Renderer* renderer, Uint32 format);

    // Draws the commands over the clear colour into a target of that size
    // (the viewport already set); `frame` counts the application's frames.
    void compose(const std::vector<DrawCommand>& commands, SDL_Color clear, int width, int height,
                 std::uint64_t frame);
    const DrawStats& stats() const { return _stats; }

  private:
    struct History {
        std::uint64_t signature = 0;
        std::uint64_t since = 0;
        std::uint64_t seen = 0;
    };
    struct KeyHash {
        std::size_t operator()(const std::pair<const Node*, int>& key) const {
            return std::hash<const void*>()(key.first) ^
                   (static_cast<std::size_t>(key.second) << 1);
        }
    };

    bool ensureLayer(int width, int height);
    void drawDirect(const std::vector<DrawCommand>& commands, SDL_Color clear, int width,
                    int height);
    void send(const DrawCommand& command, int width, int height);

    SDL_Renderer* _renderer;
    Uint32 _format;
    TextureHandle _layer;
    int _layerWidth = 0;
    int _layerHeight = 0;
    // What the layer holds: the clear colour and its draws, in order.
    std::vector<std::uint64_t> _layerContents;
    std::unordered_map<std::pair<const Node*, int>, History, KeyHash> _history;
    DrawStats _stats;
};

}  // namespace lumora::engine
