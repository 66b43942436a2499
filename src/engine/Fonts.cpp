/*
 * Finds one font file for text and one for emoji at construction, then opens them on demand and
 * keeps the open fonts keyed by face, pixel size and outline width. Without fontconfig a stub
 * lookup with the same match call finds nothing, so the constructor is the same in both builds. A
 * returned font stays owned by the map, which a later request may empty, so callers should not
 * store the pointer.
 */
#include "engine/Fonts.h"

#include <SDL_ttf.h>

#ifdef LUMORA_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <memory>
#include <system_error>

#include "base/Log.h"

namespace lumora::engine {

namespace {

// Noto Color Emoji carries a single 109 px bitmap strike.
constexpr int kEmojiNativeSize = 109;
// Checked before a font is added, so at most 48 are open at a time.
constexpr std::size_t kMaxOpenFonts = 48;

#ifdef LUMORA_HAVE_FONTCONFIG
struct FcDeleter {
    void operator()(FcConfig* p) const { FcConfigDestroy(p); }
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
#endif

std::optional<std::filesystem::path> bundledFont(const std::filesystem::path& file) {
    // The error_code overload does not throw: a path that cannot be examined counts as missing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        log::error("the bundled font ", file.string(), " is missing");
        return std::nullopt;
    }
    return file;
}

}  // namespace

#ifndef LUMORA_HAVE_FONTCONFIG
std::optional<std::filesystem::path> matchFont(const std::string&, char32_t) {
    return std::nullopt;
}

namespace {
struct FontLookup {
    std::optional<std::filesystem::path> match(const std::string&, char32_t) const {
        return std::nullopt;
    }
};
}  // namespace
#else
namespace {

// Loading the configuration and the font caches is most of a lookup's cost:
// one lookup serves every match of a start.
class FontLookup {
  public:
    FontLookup() : _config(FcInitLoadConfigAndFonts()) {}

    std::optional<std::filesystem::path> match(const std::string& pattern,
                                               char32_t mustHave) const {
        if (!_config) {
            return std::nullopt;
        }
        std::unique_ptr<FcPattern, FcDeleter> query(
            FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())));
        if (!query) {
            return std::nullopt;
        }
        // Both substitutions have to run before FcFontMatch, which expects a query completed by
        // the configuration's rules and the defaults.
        FcConfigSubstitute(_config.get(), query.get(), FcMatchPattern);
        FcDefaultSubstitute(query.get());
        FcResult result = FcResultNoMatch;
        std::unique_ptr<FcPattern, FcDeleter> match(
            FcFontMatch(_config.get(), query.get(), &result));
        if (!match || result != FcResultMatch) {
            return std::nullopt;
        }
        // The charset and the file name below belong to the matched pattern, so they are not freed
        // here, and the path copies the name before the pattern goes.
        FcCharSet* charset = nullptr;
        if (FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &charset) != FcResultMatch ||
            !FcCharSetHasChar(charset, mustHave)) {
            return std::nullopt;
        }
        FcChar8* file = nullptr;
        if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch ||
            file == nullptr) {
            return std::nullopt;
        }
        return std::filesystem::path(reinterpret_cast<const char*>(file));
    }

  private:
    std::unique_ptr<FcConfig, FcDeleter> _config;
};

}  // namespace

std::optional<std::filesystem::path> matchFont(const std::string& pattern, char32_t mustHave) {
    return FontLookup().match(pattern, mustHave);
}
#endif

Fonts::Fonts(const std::filesystem::path& fallbackTextFile) {
    const FontLookup lookup;
    _text = lookup.match(":lang=ja", U'\u3042');
    _emoji = lookup.match("Noto Color Emoji", U'\U0001F600');
    if (!_text && !fallbackTextFile.empty()) {
        _text = bundledFont(fallbackTextFile);
    }
    if (_text) {
        log::info("text font: ", _text->string());
    } else if (fallbackTextFile.empty()) {
        // With a fallback path given, bundledFont has already logged the failure.
        log::error("no Japanese font found through fontconfig (:lang=ja); text will not be drawn");
    }
    if (!_emoji) {
        log::info("no colour emoji font found (Noto Color Emoji); emoji labels will not be drawn");
    }
}

int Fonts::nativeSize(FontFace face) const {
    return face == FontFace::Emoji ? kEmojiNativeSize : 0;
}

TTF_Font* Fonts::font(FontFace face, int pixelSize, int outlinePixels) {
    const auto& file = face == FontFace::Emoji ? _emoji : _text;
    if (!file) {
        return nullptr;
    }
    // Settled before the key is built, so requests for (Emoji, 30, 2) and (Emoji, 64, 0) share the
    // one entry (Emoji, 109, 0).
    if (face == FontFace::Emoji) {
        pixelSize = kEmojiNativeSize;
        outlinePixels = 0;
    }
    const auto key = std::make_tuple(face, pixelSize, outlinePixels);
    if (const auto it = _open.find(key); it != _open.end()) {
        return it->second.get();
    }
    if (_open.size() >= kMaxOpenFonts) {
        // Scale animations visit many sizes; keep the set of open fonts small.
        _open.clear();
    }
    FontHandle opened(TTF_OpenFont(file->string().c_str(), pixelSize));
    if (!opened) {
        // One flag serves both faces and all sizes, so only the first failure is logged. Nothing
        // is stored for a failed open, and the next request tries again.
        if (!_reportedOpenFailure) {
            log::error("font ", file->string(), " cannot be opened: ", TTF_GetError());
            _reportedOpenFailure = true;
        }
        return nullptr;
    }
    TTF_SetFontOutline(opened.get(), outlinePixels);
    TTF_SetFontHinting(opened.get(), TTF_HINTING_LIGHT);
    // Taken before the move below empties the handle.
    TTF_Font* result = opened.get();
    _open.emplace(key, std::move(opened));
    return result;
}

}  // namespace lumora::engine
