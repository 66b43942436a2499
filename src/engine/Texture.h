#pragma once

#include <memory>

#include "engine/OpaqueRows.h"
#include "engine/SdlHandles.h"

namespace lumora::engine {

struct PendingPicture;

// A picture, shared by every sprite cut from it. One read from a file may be
// decoded only when it is first drawn: its size comes from the file's header,
// so a scene can name every picture it may show and pay for those it shows.
class Texture {
  public:
    Texture(TextureHandle handle, int pixelWidth, int pixelHeight, OpaqueRows rows);
    Texture(std::unique_ptr<PendingPicture> pending, int pixelWidth, int pixelHeight);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int width = 0;
    int height = 0;

    // The texture to draw, decoded first if it is still pending; a picture
    // that fails to decode then is drawn as the placeholder.
    SDL_Texture* get() const;
    // Every pixel has full alpha (known once decoded).
    bool opaque() const;
    // Which parts have full alpha, for the parts a 9-slice or a region
    // draws (known once decoded).
    const OpaqueRows& opaqueRows() const;
    bool pending() const { return _pending != nullptr; }
    // Decodes a pending picture now.
    void decode() const;

  private:
    mutable TextureHandle _handle;
    mutable OpaqueRows _opaqueRows;
    mutable bool _opaque = false;
    mutable std::unique_ptr<PendingPicture> _pending;
};

}  // namespace lumora::engine
