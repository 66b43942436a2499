/*
 * Turns picture names into textures while putting off the costly decoding. sprite() answers from
 * the cache first, then from a picture decoded ahead, and otherwise reads a PNG's header alone, so
 * the size is known at once and the pixels wait in a PendingPicture. The first get(), opaque() or
 * opaqueRows() on such a texture decodes it, unless decodePending() got there in idle time. A name
 * that fails at once gets the shared checkerboard and stays out of the cache, while a file that
 * fails later, in decode(), gets a checkerboard of its own.
 */
#include "engine/Resources.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <system_error>
#include <utility>

#include "base/Log.h"
#include "engine/PicturePrefetch.h"
#include "engine/Texture.h"

namespace lumora::engine {

// A picture named but not yet drawn: where to decode it from, and for which
// renderer.
struct PendingPicture {
    SDL_Renderer* renderer = nullptr;
    // Used for the error message only; decode() opens `file`.
    std::string name;
    std::string file;
};

namespace {

// Larger than any texture a renderer makes: a header that claims more is damaged.
constexpr std::uint32_t kMaxPictureSide = 16384;

// A PNG file's size from its header, without decoding it; nullopt for a file
// that is not a PNG or whose header is damaged.
std::optional<std::pair<int, int>> pngSize(const std::filesystem::path& file) {
    // The 24 bytes are the 8-byte signature, the 4-byte chunk length, "IHDR" at 12, the width at
    // 16 and the height at 20. A missing or shorter file fails the read.
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) {
        return std::nullopt;
    }
    static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P',  'N',  'G',
                                                             '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(header.data(), kSignature.data(), kSignature.size()) != 0 ||
        std::memcmp(header.data() + 12, "IHDR", 4) != 0) {
        return std::nullopt;
    }
    // PNG stores numbers high byte first: 00 00 02 80 gives 0x280, which is 640. Each byte is
    // widened to 32 bits unsigned before its shift, so a high top byte cannot reach the sign bit
    // of an int.
    const auto bigEndian = [&header](std::size_t at) {
        return (std::uint32_t{header[at]} << 24) | (std::uint32_t{header[at + 1]} << 16) |
               (std::uint32_t{header[at + 2]} << 8) | std::uint32_t{header[at + 3]};
    };
    const std::uint32_t width = bigEndian(16);
    const std::uint32_t height = bigEndian(20);
    // Checked while still unsigned, so the casts to int below cannot turn a huge value negative.
    if (width == 0 || height == 0 || width > kMaxPictureSide || height > kMaxPictureSide) {
        return std::nullopt;
    }
    return std::pair{static_cast<int>(width), static_cast<int>(height)};
}

// The surface stays the caller's to free. A failed creation comes back as an empty handle, which
// callers must test.
TextureHandle textureOf(SDL_Renderer* renderer, SDL_Surface* surface) {
    TextureHandle handle(SDL_CreateTextureFromSurface(renderer, surface));
    if (handle) {
        SDL_SetTextureBlendMode(handle.get(), SDL_BLENDMODE_BLEND);
        // Pictures are drawn scaled to the layout; smooth them.
        SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
    }
    return handle;
}

// The magenta checkerboard that stands in for a picture that cannot be
// loaded.
SurfaceHandle placeholderPixels() {
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        return nullptr;
    }
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    const Uint32 magenta = SDL_MapRGBA(surface->format, 255, 0, 255, 255);
    const Uint32 black = SDL_MapRGBA(surface->format, 0, 0, 0, 255);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // pitch counts bytes and a pixel takes 4, so pitch / 4 is the step from row to row.
            // The squares are 4 pixels wide: (5, 2) gives 1 + 0, odd, black; (5, 6) gives 1 + 1,
            // even, magenta.
            pixels[y * (surface->pitch / 4) + x] = ((x / 4 + y / 4) % 2 == 0) ? magenta : black;
        }
    }
    return surface;
}

// Drawn with hard edges, so that it reads as a placeholder.
TextureHandle placeholderTexture(SDL_Renderer* renderer, SDL_Surface* pixels) {
    TextureHandle handle = pixels ? textureOf(renderer, pixels) : nullptr;
    if (handle) {
        // Replaces the linear filter that textureOf() has just set.
        SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeNearest);
    }
    return handle;
}

}  // namespace

// _opaque is worked out from the member, since `rows` has been moved from by then; _opaqueRows
// must therefore be declared before _opaque.
Texture::Texture(TextureHandle handle, int pixelWidth, int pixelHeight, OpaqueRows rows)
    : width(pixelWidth),
      height(pixelHeight),
      _handle(std::move(handle)),
      _opaqueRows(std::move(rows)),
      _opaque(_opaqueRows.covers({0, 0, pixelWidth, pixelHeight})) {}

Texture::Texture(std::unique_ptr<PendingPicture> pending, int pixelWidth, int pixelHeight)
    : width(pixelWidth), height(pixelHeight), _pending(std::move(pending)) {}

// Defined here because destroying the unique_ptr needs the complete PendingPicture, which only
// this file has.
Texture::~Texture() = default;

// The first call may read and decode a file. The result is null if even the placeholder could not
// be made.
SDL_Texture* Texture::get() const {
    decode();
    return _handle.get();
}

bool Texture::opaque() const {
    decode();
    return _opaque;
}

const OpaqueRows& Texture::opaqueRows() const {
    decode();
    return _opaqueRows;
}

void Texture::decode() const {
    if (!_pending) {
        return;
    }
    // Emptying _pending first makes this a single attempt: a picture that fails is not decoded
    // again on the next call.
    const std::unique_ptr<PendingPicture> pending = std::move(_pending);
    SurfaceHandle surface(IMG_Load(pending->file.c_str()));
    if (surface) {
        _handle = textureOf(pending->renderer, surface.get());
    }
    // Reached both when the file did not load and when its surface gave no texture.
    if (!_handle) {
        // Its header was sound when it was named: the rest of the file is not.
        log::error("picture '", pending->name, "' cannot be decoded from ", pending->file, ": ",
                   SDL_GetError(), "; showing a placeholder");
        surface = placeholderPixels();
        _handle = placeholderTexture(pending->renderer, surface.get());
    }
    if (_handle) {
        // A handle here implies a surface, either the loaded one or the placeholder. The surface's
        // own size is used, as the placeholder is 8 by 8 whatever the header said.
        _opaqueRows = OpaqueRows(*surface);
        _opaque = _opaqueRows.covers({0, 0, surface->w, surface->h});
    }
}

std::shared_ptr<const Texture> makeTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (renderer == nullptr || surface == nullptr) {
        return nullptr;
    }
    TextureHandle handle = textureOf(renderer, surface);
    if (!handle) {
        log::error("cannot make a texture: ", SDL_GetError());
        return nullptr;
    }
    return std::make_shared<Texture>(std::move(handle), surface->w, surface->h,
                                     OpaqueRows(*surface));
}

Resources::Resources(std::filesystem::path assetDir, SDL_Renderer* renderer)
    : _assetDir(std::move(assetDir)), _renderer(renderer) {}

// An absolute argument would replace _assetDir altogether, so sprite() and hasPicture() ask
// isInsideAssets() first.
std::filesystem::path Resources::pathOf(std::string_view relative) const {
    return _assetDir / std::filesystem::path(relative);
}

bool Resources::isInsideAssets(std::string_view relative) {
    const std::filesystem::path path(relative);
    if (path.has_root_name() || path.has_root_directory()) {
        return false;
    }
    // Judged on the text alone, one whole path part at a time: "a/../b" is refused although it
    // stays inside, while "a/..b" passes.
    for (const auto& part : path) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

std::filesystem::path Resources::pictureFile(std::string_view path) const {
    std::filesystem::path file = pathOf(path);
    // Anything after a last dot counts as an extension: "Logo" becomes "Logo.png", but "Icon.v2"
    // is looked up as it stands.
    if (!file.has_extension()) {
        file += ".png";
    }
    return file;
}

bool Resources::hasPicture(std::string_view path) const {
    if (!isInsideAssets(path)) {
        return false;
    }
    // The error_code overload reports a failed lookup as false instead of throwing.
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
    std::shared_ptr<const Texture> texture;
    // A surface decoded ahead settles the matter: if no texture can be made from it, the file is
    // not tried and the placeholder is used.
    if (SurfaceHandle early = _prefetch ? _prefetch->take(path) : nullptr) {
        texture = makeTexture(_renderer, early.get());
    } else if (const auto size = pngSize(file); size && _renderer != nullptr) {
        texture = std::make_shared<Texture>(std::make_unique<PendingPicture>(PendingPicture{
                                                _renderer, std::string(path), file.string()}),
                                            size->first, size->second);
        // Makes the next decodePending() walk the cache again.
        _allDecoded = false;
    } else {
        // Left for files without a usable PNG header, such as other formats, which must be decoded
        // whole to learn their size.
        SurfaceHandle surface(IMG_Load(file.string().c_str()));
        texture = surface ? makeTexture(_renderer, surface.get()) : nullptr;
    }
    if (!texture) {
        if (_reportedMissing.insert(std::string(path)).second) {
            log::error("picture '", path, "' cannot be loaded from ", file.string(), ": ",
                       SDL_GetError(), "; showing a placeholder");
        }
        // The placeholder is not cached under this name, so a later call tries the file again;
        // only the message is held back.
        sprite.texture = fallback();
        sprite.isFallback = true;
        return sprite;
    }
    _cache.emplace(std::string(path), texture);
    sprite.texture = std::move(texture);
    return sprite;
}

// Made on first need and then shared. After a failure it stays null and is tried again at the next
// call.
std::shared_ptr<const Texture> Resources::fallback() {
    if (!_fallback) {
        const SurfaceHandle pixels = placeholderPixels();
        if (TextureHandle handle = placeholderTexture(_renderer, pixels.get())) {
            _fallback = std::make_shared<Texture>(std::move(handle), pixels->w, pixels->h,
                                                  OpaqueRows(*pixels));
        }
    }
    return _fallback;
}

bool Resources::decodePending(double seconds) {
    if (_allDecoded) {
        return true;
    }
    const Uint64 start = SDL_GetPerformanceCounter();
    // The budget in counter ticks: 0.002 seconds at 10,000,000 ticks a second is 20,000.
    const auto budget =
        static_cast<Uint64>(seconds * static_cast<double>(SDL_GetPerformanceFrequency()));
    for (const auto& [name, texture] : _cache) {
        if (!texture->pending()) {
            continue;
        }
        // Checked only between pictures, so one large picture can overrun the budget. _allDecoded
        // stays false, and the next call passes over what is already decoded.
        if (SDL_GetPerformanceCounter() - start >= budget) {
            return false;
        }
        texture->decode();
    }
    _allDecoded = true;
    return true;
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
        // An entry whose type cannot be read counts as not regular and is left out.
        if (entry.is_regular_file(error)) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no set order, so sorting keeps the result the same from run to run.
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.filename() < b.filename(); });
    return files;
}

void Resources::unloadUnused() {
    // A count of 1 means the cache holds the last reference. The shared placeholder lives outside
    // _cache and is kept.
    std::erase_if(_cache, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace lumora::engine
