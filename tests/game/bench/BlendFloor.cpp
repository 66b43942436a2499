/*
 * Measures what one full-screen blended copy costs in CPU time, as a floor to hold frame costs
 * against. It fills a picture with noise, copies it repeatedly onto a surface of equal size and
 * returns the median, or 0 if SDL cannot create what it needs.
 */
#include "BlendFloor.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <random>
#include <vector>

#include "engine/SdlHandles.h"

namespace lumora::test {
namespace {

double threadCpuMs() {
    timespec now{};
    // Counts this thread's CPU time only, so waiting adds nothing; 2 s and 500000 ns give 2000.5
    // ms.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

}  // namespace

double blendedScreenCopyMs(int width, int height) {
    constexpr int kCopies = 15;
    engine::SurfaceHandle output(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    engine::SurfaceHandle picture(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!output || !picture) {
        return 0.0;
    }
    // Opaque pixels of any colour: every pixel is read, blended and
    // written. Clear ones would be skipped, and alpha that changes from
    // pixel to pixel would cost several times more.
    std::mt19937 random(7);
    auto* pixels = static_cast<std::uint32_t*>(picture->pixels);
    const std::uint32_t alpha = picture->format->Amask;
    for (int i = 0; i < width * height; ++i) {
        pixels[i] = static_cast<std::uint32_t>(random()) | alpha;
    }
    // Declared after the surfaces, so the texture and then the renderer are destroyed before the
    // surface drawn into.
    engine::RendererHandle renderer(SDL_CreateSoftwareRenderer(output.get()));
    engine::TextureHandle texture(SDL_CreateTextureFromSurface(renderer.get(), picture.get()));
    if (!renderer || !texture) {
        return 0.0;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    std::vector<double> spent;
    for (int i = 0; i < kCopies; ++i) {
        const double start = threadCpuMs();
        SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
        // SDL may only queue the copy; the flush makes the drawing happen inside the timed span.
        SDL_RenderFlush(renderer.get());
        spent.push_back(threadCpuMs() - start);
    }
    // With 15 copies this puts the eighth smallest at index 7, without sorting the rest.
    std::nth_element(spent.begin(), spent.begin() + kCopies / 2, spent.end());
    return spent[kCopies / 2];
}

}  // namespace lumora::test
