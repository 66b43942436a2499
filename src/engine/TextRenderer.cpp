/*
 * Turns text into white textures and keeps them for later frames. A hit in render only restamps
 * the entry with the current frame; a miss rasterises through SDL_ttf, uploads the result and adds
 * its area to the pixel total. endFrame advances the frame counter and may free old entries, so a
 * pointer from render must not be kept past it.
 */
#include "engine/TextRenderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "base/Log.h"

namespace lumora::engine {

namespace {
// Texts are kept until their textures together pass this many pixels (about
// 16 MB); then the ones drawn longest ago go first.
constexpr std::int64_t kKeptPixels = 4 * 1024 * 1024;

int wrappedAlign(TextAlign align) {
    switch (align) {
        case TextAlign::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case TextAlign::Centre:
            break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}
}  // namespace

// Only the exact lowercase tag matches; "<br/>" stays in the text as it is.
std::string withLineBreaks(const std::string& text) {
    static const std::string tag = "<br>";
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, tag.size(), tag) == 0) {
            result += '\n';
            i += tag.size();
        } else {
            result += text[i++];
        }
    }
    return result;
}

TextRenderer::TextRenderer(SDL_Renderer* renderer, Fonts& fonts)
    : _renderer(renderer), _fonts(fonts) {}

const RenderedText* TextRenderer::render(const std::string& text, FontFace face, int pixelSize,
                                         int wrapPixels, TextAlign align, int outlinePixels) {
    if (text.empty() || pixelSize <= 0) {
        return nullptr;
    }
    // The text goes last, after purely numeric fields, so a '|' inside it cannot make two keys
    // collide. Centred "Play" at 24 pixels, unwrapped, with outline 2 gives "0|24|0|1|2|Play".
    const std::string key = std::to_string(static_cast<int>(face)) + '|' +
                            std::to_string(pixelSize) + '|' + std::to_string(wrapPixels) + '|' +
                            std::to_string(static_cast<int>(align)) + '|' +
                            std::to_string(outlinePixels) + '|' + text;
    if (auto it = _cache.find(key); it != _cache.end()) {
        it->second.lastUsedFrame = _frame;
        return &it->second;
    }
    TTF_Font* font = _fonts.font(face, pixelSize, outlinePixels);
    if (font == nullptr) {
        return nullptr;
    }
    // Alignment is state kept by the font, so it is set before each rasterisation.
    TTF_SetFontWrappedAlign(font, wrappedAlign(align));
    const SDL_Color white{255, 255, 255, 255};
    SurfaceHandle surface(
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(wrapPixels)));
    // Failures are not cached, so the next call with the same arguments tries again.
    if (!surface) {
        log::error("text cannot be rendered: ", TTF_GetError());
        return nullptr;
    }
    TextureHandle texture(SDL_CreateTextureFromSurface(_renderer, surface.get()));
    if (!texture) {
        log::error("text texture cannot be made: ", SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    RenderedText rendered;
    rendered.width = surface->w;
    rendered.height = surface->h;
    rendered.texture = std::move(texture);
    rendered.lastUsedFrame = _frame;
    _pixelsHeld += static_cast<std::int64_t>(rendered.width) * rendered.height;
    return &_cache.emplace(key, std::move(rendered)).first->second;
}

bool TextRenderer::hasRoom() const {
    return pixelsHeld() < kKeptPixels / 2;
}

// The counter moves first: a text used in frame 10 is tested as 10 + 1 >= 11 and stays, even over
// budget, while one last used in frame 9 may go.
void TextRenderer::endFrame() {
    ++_frame;
    if (_pixelsHeld <= kKeptPixels) {
        return;
    }
    std::vector<std::map<std::string, RenderedText>::iterator> byAge;
    byAge.reserve(_cache.size());
    for (auto it = _cache.begin(); it != _cache.end(); ++it) {
        byAge.push_back(it);
    }
    std::sort(byAge.begin(), byAge.end(), [](const auto& a, const auto& b) {
        return a->second.lastUsedFrame < b->second.lastUsedFrame;
    });
    // With the oldest first, one recent entry ends the loop. Erasing from a map leaves the other
    // collected iterators valid.
    for (const auto& it : byAge) {
        if (_pixelsHeld <= kKeptPixels || it->second.lastUsedFrame + 1 >= _frame) {
            break;
        }
        _pixelsHeld -= static_cast<std::int64_t>(it->second.width) * it->second.height;
        _cache.erase(it);
    }
}

}  // namespace lumora::engine
