/*
 * Works out, when built, the widest run of fully opaque pixels in each row, so that later
 * questions about a region need no pixel access. The answer errs towards false, since opaque
 * pixels outside the kept run count as see-through. A surface whose alpha cannot be read leaves no
 * rows at all, and covers then refuses every region.
 */
#include "engine/OpaqueRows.h"

#include <SDL_pixels.h>
#include <SDL_surface.h>

#include <cstddef>
#include <cstdint>

namespace lumora::engine {

OpaqueRows::OpaqueRows(SDL_Surface& surface) {
    const SDL_PixelFormat* format = surface.format;
    if (format->Amask == 0) {
        // A palette may hold see-through colours; any other format without
        // alpha is opaque throughout.
        if (SDL_ISPIXELFORMAT_INDEXED(format->format) == SDL_FALSE) {
            _rows.assign(static_cast<std::size_t>(surface.h), Run{0, surface.w});
        }
        return;
    }
    if (format->BytesPerPixel != 4 || SDL_LockSurface(&surface) != 0) {
        return;
    }
    _rows.resize(static_cast<std::size_t>(surface.h));
    for (int y = 0; y < surface.h; ++y) {
        // The pitch counts bytes and may exceed the width times four, so the row's start is found
        // in bytes before the cast.
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(surface.pixels) +
            static_cast<std::ptrdiff_t>(y) * surface.pitch);
        Run& widest = _rows[static_cast<std::size_t>(y)];
        for (int x = 0; x < surface.w;) {
            if ((row[x] & format->Amask) != format->Amask) {
                ++x;
                continue;
            }
            const int begin = x;
            while (x < surface.w && (row[x] & format->Amask) == format->Amask) {
                ++x;
            }
            // Runs at 2..5 and 7..12 leave {7, 12}. A row without opaque pixels keeps {0, 0},
            // which covers refuses because a region is at least one pixel wide there.
            if (x - begin > widest.end - widest.begin) {
                widest = {begin, x};
            }
        }
    }
    SDL_UnlockSurface(&surface);
}

bool OpaqueRows::covers(const SDL_Rect& region) const {
    if (region.w <= 0 || region.h <= 0 || region.y < 0 ||
        static_cast<std::size_t>(region.y) + static_cast<std::size_t>(region.h) > _rows.size()) {
        return false;
    }
    for (int y = region.y; y < region.y + region.h; ++y) {
        const Run& run = _rows[static_cast<std::size_t>(y)];
        if (region.x < run.begin || region.x + region.w > run.end) {
            return false;
        }
    }
    return true;
}

}  // namespace lumora::engine
