#include "engine/PicturePrefetch.h"

#include <SDL_image.h>

#include <system_error>

#include "base/Log.h"

namespace lumora::engine {

PicturePrefetch::PicturePrefetch(const std::filesystem::path& assetDir,
                                 const std::vector<std::string>& names) {
#ifdef __EMSCRIPTEN__
    (void)assetDir;
    (void)names;
#else
    // The main thread starts the PNG loader before any worker uses it.
    IMG_Init(IMG_INIT_PNG);
    for (const std::string& name : names) {
        const std::string file = (assetDir / (name + ".png")).string();
        try {
            _decoding.emplace(name, std::async(std::launch::async, [file] {
                                  return SurfaceHandle(IMG_Load(file.c_str()));
                              }));
        } catch (const std::system_error& error) {
            // No thread to be had: the picture is decoded when drawn.
            log::debug("no thread to decode ", name, " early: ", error.what());
        }
    }
#endif
}

PicturePrefetch::~PicturePrefetch() = default;

SurfaceHandle PicturePrefetch::take(std::string_view name) {
    const auto found = _decoding.find(name);
    if (found == _decoding.end()) {
        return nullptr;
    }
    SurfaceHandle surface = found->second.get();
    _decoding.erase(found);
    return surface;
}

}  // namespace lumora::engine
