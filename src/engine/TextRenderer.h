#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/Fonts.h"
#include "engine/SdlHandles.h"
#include "engine/TextLabel.h"

namespace lumora::engine {

// A block of text rendered in white (the colour is applied when drawing).
struct RenderedText {
    TextureHandle texture;
    int width = 0;
    int height = 0;
    std::uint64_t lastUsedFrame = 0;
};

// Renders and caches text textures, one per distinct text, size and style,
// so a text is rasterised once. Past a budget of pixels the texts drawn
// longest ago are freed, so changing numbers do not pile textures up.
class TextRenderer {
  public:
    TextRenderer(SDL_Renderer* renderer, Fonts& fonts);

    // Null when the text is empty or its font is unavailable. `wrapPixels` 0
    // breaks lines only at newlines.
    const RenderedText* render(const std::string& text, FontFace face, int pixelSize,
                               int wrapPixels, TextAlign align, int outlinePixels);
    void endFrame();
    // The size a face really renders at; 0 when it scales freely.
    int nativeSize(FontFace face) const { return _fonts.nativeSize(face); }
    std::size_t cachedCount() const { return _cache.size(); }
    // Whether texts rendered ahead of time fit well within the budget.
    bool hasRoom() const;
    // The pixels of every cached texture, kept as a running total: the
    // frame's end looks at it, and a walk of the cache there cost a sixth of
    // a long auto play's time.
    std::int64_t pixelsHeld() const { return _pixelsHeld; }

  private:

    SDL_Renderer* _renderer;
    Fonts& _fonts;
    std::map<std::string, RenderedText> _cache;
    std::uint64_t _frame = 0;
    std::int64_t _pixelsHeld = 0;
};

// "<br>" is the line break of label texts.
std::string withLineBreaks(const std::string& text);

}  // namespace lumora::engine
