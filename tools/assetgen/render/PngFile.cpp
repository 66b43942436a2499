/*
 * Copies the canvas into a packed RGBA buffer, wraps it in an SDL surface and lets SDL_image
 * encode that to disk.
 */
#include "render/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

namespace lumora::assetgen {

bool writePng(const Canvas& canvas, const std::filesystem::path& file, std::string& error) {
    std::vector<std::uint8_t> bytes = canvas.toRgba8();
    // The surface borrows the pixels instead of copying them, so bytes must outlive it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), canvas.width(), canvas.height(), 32,
                                           canvas.width() * 4, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        error = IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace lumora::assetgen
