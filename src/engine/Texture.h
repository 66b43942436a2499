#pragma once

#include "engine/OpaqueRows.h"
#include "engine/SdlHandles.h"

namespace lumora::engine {

// A loaded picture, shared by every sprite cut from it.
struct Texture {
    TextureHandle handle;
    int width = 0;
    int height = 0;
    // Every pixel has full alpha, found when it is loaded.
    bool opaque = false;
    // Which parts have full alpha, for the parts a 9-slice or a region draws.
    OpaqueRows opaqueRows;
};

}  // namespace lumora::engine
