/*
 * Turns a recorded draw into a hash that tells it from other draws, into the rectangles its pixels
 * fall in, and into SDL calls. Both rectangle functions end in cut(), so their results stay inside
 * the target and the clip, and are empty when nothing is left. A command without a texture is a
 * fill.
 */
#include "engine/DrawCommand.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Fnv1a.h"

namespace lumora::engine {
namespace {

SDL_Rect cut(SDL_Rect rect, const DrawCommand& command, int width, int height) {
    const SDL_Rect target{0, 0, width, height};
    SDL_Rect result{};
    if (!SDL_IntersectRect(&rect, &target, &result)) {
        return {};
    }
    if (command.clip) {
        rect = result;
        if (!SDL_IntersectRect(&rect, &*command.clip, &result)) {
            return {};
        }
    }
    return result;
}

}  // namespace

// Owner and part are left out: two nodes that draw the same thing get equal signatures.
std::uint64_t signatureOf(const DrawCommand& command) {
    Fnv1a hash;
    hash.add(command.texture);
    hash.add(command.source);
    hash.add(command.target);
    hash.add(command.color);
    hash.add(command.blend);
    hash.add(command.clip.has_value());
    if (command.clip) {
        hash.add(*command.clip);
    }
    return hash.value();
}

SDL_Rect writtenPixels(const DrawCommand& command, int width, int height) {
    const SDL_FRect& t = command.target;
    SDL_Rect rect{static_cast<int>(t.x), static_cast<int>(t.y), static_cast<int>(t.w),
                  static_cast<int>(t.h)};
    if (command.texture == nullptr) {
        // Truncation turns a fill 0.4 wide into 0, yet it still counts as one pixel; a copy that
        // small stays empty.
        rect.w = std::max(rect.w, 1);
        rect.h = std::max(rect.h, 1);
    }
    return cut(rect, command, width, height);
}

SDL_Rect reachOf(const DrawCommand& command, int width, int height) {
    // A pixel of margin covers filtering and rounding of other renderers.
    const SDL_FRect& t = command.target;
    // With x 10.3 and w 5.2, left is 9 and right is ceil(15.5) + 1 = 17, a reach 8 wide.
    const int left = static_cast<int>(std::floor(t.x)) - 1;
    const int top = static_cast<int>(std::floor(t.y)) - 1;
    const int right = static_cast<int>(std::ceil(t.x + std::max(t.w, 1.0f))) + 1;
    const int bottom = static_cast<int>(std::ceil(t.y + std::max(t.h, 1.0f))) + 1;
    return cut({left, top, right - left, bottom - top}, command, width, height);
}

void execute(SDL_Renderer* renderer, const DrawCommand& command) {
    // Clip, blend and modulation outlast a call, so each command sets its own; null lifts the clip
    // of the one before.
    SDL_RenderSetClipRect(renderer, command.clip ? &*command.clip : nullptr);
    const SDL_Color c = command.color;
    if (command.texture == nullptr) {
        SDL_SetRenderDrawBlendMode(renderer, command.blend);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer, &command.target);
        return;
    }
    SDL_SetTextureBlendMode(command.texture, command.blend);
    SDL_SetTextureColorMod(command.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(command.texture, c.a);
    SDL_RenderCopyF(renderer, command.texture, &command.source, &command.target);
}

}  // namespace lumora::engine
