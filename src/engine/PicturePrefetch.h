#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SdlHandles.h"

namespace lumora::engine {

// The few large pictures the first frame shows, decoded on worker threads
// from the start of the run while the main thread checks the saved data and
// opens the window. Where threads cannot be had (a page) nothing is started
// and the pictures are decoded when first drawn, as any other.
class PicturePrefetch {
  public:
    // Names as Resources takes them: paths below the asset folder without
    // the ".png".
    PicturePrefetch(const std::filesystem::path& assetDir, const std::vector<std::string>& names);
    PicturePrefetch(const PicturePrefetch&) = delete;
    PicturePrefetch& operator=(const PicturePrefetch&) = delete;
    // Waits for the decodes still running.
    ~PicturePrefetch();

    // The decoded picture, once: waits for its decode if it still runs; null
    // for a name not prefetched, already taken, or whose file did not decode.
    SurfaceHandle take(std::string_view name);

  private:
    std::map<std::string, std::future<SurfaceHandle>, std::less<>> _decoding;
};

}  // namespace lumora::engine
