#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Sprite.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace lumora::engine {

class PicturePrefetch;

// Files of the asset folder, addressed by path without extension
// ("Images/Title/Logo" is Images/Title/Logo.png). Pictures are cached by
// name and decoded when first drawn; a picture that cannot be loaded is
// reported once and replaced by a magenta checkerboard, so a missing file
// shows on screen instead of stopping the game.
class Resources {
  public:
    Resources(std::filesystem::path assetDir, SDL_Renderer* renderer);

    const std::filesystem::path& assetDir() const { return _assetDir; }
    std::filesystem::path pathOf(std::string_view relative) const;

    // A picture by its path below the asset folder; a missing one, or a path
    // that is absolute or climbs out with "..", gives the placeholder.
    Sprite sprite(std::string_view path);
    static bool isInsideAssets(std::string_view relative);
    bool hasPicture(std::string_view path) const;
    // Regular files directly inside a folder of the assets, sorted by name;
    // empty (after a message) when the folder does not exist.
    std::vector<std::filesystem::path> listFolder(std::string_view folder) const;

    // Decodes pictures that were named but not yet drawn, for about that
    // long: an idle frame's work, so a panel shown later is not held up by
    // its pictures. True once none is left.
    bool decodePending(double seconds);

    // Pictures decoded ahead on worker threads, taken when they are named.
    void usePrefetch(std::shared_ptr<PicturePrefetch> prefetch) { _prefetch = std::move(prefetch); }

    // Frees cached pictures that no sprite uses any more.
    void unloadUnused();
    std::size_t cachedCount() const { return _cache.size(); }

  private:
    std::filesystem::path pictureFile(std::string_view path) const;
    std::shared_ptr<const Texture> fallback();

    std::filesystem::path _assetDir;
    SDL_Renderer* _renderer;
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> _cache;
    std::set<std::string, std::less<>> _reportedMissing;
    std::shared_ptr<const Texture> _fallback;
    bool _allDecoded = true;
    std::shared_ptr<PicturePrefetch> _prefetch;
};

// Makes a texture from a surface; null (after a message) on failure.
std::shared_ptr<const Texture> makeTexture(SDL_Renderer* renderer, SDL_Surface* surface);

}  // namespace lumora::engine
