/*
 * Copies the renderer's current pixels into a memory surface, then encodes that surface as PNG
 * through a file stream, logging the reason and returning false at the first step that fails.
 */
#include "engine/Screenshot.h"

#include <SDL_image.h>

#include <string>
#include <system_error>

#include "base/Log.h"
#include "engine/SdlHandles.h"

namespace lumora::engine {

bool saveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file) {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        log::error("screenshot: no output size: ", SDL_GetError());
        return false;
    }
    SurfaceHandle surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        log::error("screenshot: ", SDL_GetError());
        return false;
    }
    // A clip rectangle left by drawing is cleared and stays cleared after return, so later drawing
    // that needs one must set it again.
    SDL_RenderSetClipRect(renderer, nullptr);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                             surface->pitch) != 0) {
        log::error("screenshot: cannot read pixels: ", SDL_GetError());
        return false;
    }
    // Only into a folder that exists: a script must not make folders
    // wherever its path points.
    std::error_code error;
    // A bare file name has no parent path and passes this test, so it lands in the working
    // directory.
    if (file.has_parent_path() && !std::filesystem::is_directory(file.parent_path(), error)) {
        log::error("screenshot: no folder ", file.parent_path().string(), " for ", file.string());
        return false;
    }
    SDL_RWops* out = SDL_RWFromFile(file.string().c_str(), "wb");
    if (out == nullptr) {
        log::error("screenshot: cannot open ", file.string(), ": ", SDL_GetError());
        return false;
    }
    // The 0 leaves the stream open, so that it is closed once, below, where the result can be
    // checked.
    const bool encoded = IMG_SavePNG_RW(surface.get(), out, 0) == 0;
    // The message is copied now, because the close may replace the stored error text.
    const std::string encodeError = encoded ? std::string() : IMG_GetError();
    // The last buffered bytes reach the file only on close, so a full disk
    // (or /dev/full) shows there.
    const bool closed = SDL_RWclose(out) == 0;
    if (!encoded || !closed) {
        log::error("screenshot: cannot write ", file.string(), ": ",
                   encoded ? SDL_GetError() : encodeError.c_str());
        // A half-written picture is removed, but a device such as /dev/full is not a regular file
        // and stays.
        if (std::filesystem::is_regular_file(file, error)) {
            std::filesystem::remove(file, error);
        }
        return false;
    }
    return true;
}

}  // namespace lumora::engine
