#include "engine/Resources.h"

#include <SDL_image.h>

#include <algorithm>
#include <system_error>

#include "base/Log.h"
#include "engine/Texture.h"

namespace lumora::engine {

namespace {}  // namespace

std::shared_ptr<const Texture> makeTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (renderer == nullptr || surface == nullptr) {
        return nullptr;
    }
    TextureHandle handle(SDL_CreateTextureFromSurface(renderer, surface));
    if (!handle) {
        log::error("cannot make a texture: ", SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(handle.get(), SDL_BLENDMODE_BLEND);
    // Pictures are drawn scaled to the layout; smooth them.
    SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
    auto texture = std::make_shared<Texture>();
    texture->width = surface->w;
    texture->height = surface->h;
    texture->opaqueRows = OpaqueRows(*surface);
    texture->opaque = texture->opaqueRows.covers({0, 0, surface->w, surface->h});
    texture->handle = std::move(handle);
    return texture;
}

Resources::Resources(std::filesystem::path assetDir, SDL_Renderer* renderer)
    : _assetDir(std::move(assetDir)), _renderer(renderer) {}

std::filesystem::path Resources::pathOf(std::string_view relative) const {
    return _assetDir / std::filesystem::path(relative);
}

bool Resources::isInsideAssets(std::string_view relative) {
    const std::filesystem::path path(relative);
    if (path.has_root_name() || path.has_root_directory()) {
        return false;
    }
    for (const auto& part : path) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

std::filesystem::path Resources::pictureFile(std::string_view path) const {
    std::filesystem::path file = pathOf(path);
    if (!file.has_extension()) {
        file += ".png";
    }
    return file;
}

bool Resources::hasPicture(std::string_view path) const {
    if (!isInsideAssets(path)) {
        return false;
    }
    std::error_code error;
    return std::filesystem::is_regular_file(pictureFile(path), error);
}

Sprite Resources::sprite(std::string_view path) {
    Sprite sprite;
    sprite.name = std::string(path);
    if (const auto cached = _cache.find(path); cached != _cache.end()) {
        sprite.texture = cached->second;
        return sprite;
    }
    if (!isInsideAssets(path)) {
        // Names come from data files too (the shop's detail pictures): one
        // that leads out of the asset folder is never opened.
        if (_reportedMissing.insert(std::string(path)).second) {
            log::error("picture '", path, "' lies outside the asset folder; showing a placeholder");
        }
        sprite.texture = fallback();
        sprite.isFallback = true;
        return sprite;
    }
    const std::filesystem::path file = pictureFile(path);
    SurfaceHandle surface(IMG_Load(file.string().c_str()));
    std::shared_ptr<const Texture> texture =
        surface ? makeTexture(_renderer, surface.get()) : nullptr;
    if (!texture) {
        if (_reportedMissing.insert(std::string(path)).second) {
            log::error("picture '", path, "' cannot be loaded from ", file.string(), ": ",
                       SDL_GetError(), "; showing a placeholder");
        }
        sprite.texture = fallback();
        sprite.isFallback = true;
        return sprite;
    }
    _cache.emplace(std::string(path), texture);
    sprite.texture = std::move(texture);
    return sprite;
}

std::shared_ptr<const Texture> Resources::fallback() {
    if (!_fallback && _renderer != nullptr) {
        SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32));
        if (surface) {
            auto* pixels = static_cast<Uint32*>(surface->pixels);
            const Uint32 magenta = SDL_MapRGBA(surface->format, 255, 0, 255, 255);
            const Uint32 black = SDL_MapRGBA(surface->format, 0, 0, 0, 255);
            for (int y = 0; y < 8; ++y) {
                for (int x = 0; x < 8; ++x) {
                    pixels[y * (surface->pitch / 4) + x] =
                        ((x / 4 + y / 4) % 2 == 0) ? magenta : black;
                }
            }
            _fallback = makeTexture(_renderer, surface.get());
            if (_fallback) {
                SDL_SetTextureScaleMode(_fallback->handle.get(), SDL_ScaleModeNearest);
            }
        }
    }
    return _fallback;
}

std::vector<std::filesystem::path> Resources::listFolder(std::string_view folder) const {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    const std::filesystem::path dir = pathOf(folder);
    std::filesystem::directory_iterator it(dir, error);
    if (error) {
        log::error("asset folder '", folder, "' cannot be listed: ", error.message());
        return files;
    }
    for (const auto& entry : it) {
        if (entry.is_regular_file(error)) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.filename() < b.filename(); });
    return files;
}

void Resources::unloadUnused() {
    std::erase_if(_cache, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace lumora::engine
