/*
 * Copies the renderer's pixels into a surface of the output's size and writes that as PNG, logging
 * the reason and returning false at the first step that fails.
 */
#include "engine/Screenshot.h"

#include <SDL_image.h>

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
    // Clipping stays off afterwards, so a caller that goes on drawing must set its own clip again.
    SDL_RenderSetClipRect(renderer, nullptr);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                             surface->pitch) != 0) {
        log::error("screenshot: cannot read pixels: ", SDL_GetError());
        return false;
    }
    // The error code keeps create_directories from throwing. It is not checked: if the directory
    // is missing, the save below fails and reports it.
    std::error_code error;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), error);
    }
    if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        log::error("screenshot: cannot write ", file.string(), ": ", IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace lumora::engine
