/*
 * Turns a line of text into a coverage mask. The constructor first resolves each Font to a file
 * through fontconfig; fit then rasterizes the glyphs with SDL_ttf, measures their ink and maps
 * them into the box. Open fonts are cached by font and pixel size and stay owned by the cache
 * until destruction. A step that fails ends in a blank mask instead of an error, so callers need
 * no special path.
 */
#include "render/Typesetter.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <vector>

namespace lumora::assetgen {

namespace {

// One acceptable font. Lists are tried in order and the first installed entry wins.
struct Candidate {
    const char* family;
    const char* style;  // nullptr: the family's regular face, made bold by SDL_ttf
};

// The order is the preference. The constructor names the first entry in its warning, so a list
// must not be empty.
std::vector<Candidate> candidatesFor(Font font) {
    switch (font) {
        case Font::Sans:
            return {{"DejaVu Sans", "Bold"}, {"VL PGothic", nullptr}, {"VL Gothic", nullptr}};
        case Font::Serif:
            return {{"DejaVu Serif", "Bold"}, {"DejaVu Sans", "Bold"}, {"VL PGothic", nullptr}};
        case Font::Japanese:
            return {{"VL PGothic", nullptr}, {"VL Gothic", nullptr}, {"Noto Sans CJK JP", "Bold"}};
    }
    return {};
}

const char* nameOf(Font font) {
    switch (font) {
        case Font::Sans:
            return "Latin sans";
        case Font::Serif:
            return "Latin serif";
        case Font::Japanese:
            return "Japanese";
    }
    return "?";
}

struct ConfigCloser {
    void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
struct PatternCloser {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternHandle = std::unique_ptr<FcPattern, PatternCloser>;

// A font can carry several family names, for instance in different languages, so each one is
// compared, ignoring case.
bool hasFamily(FcPattern* match, const char* family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (strcasecmp(reinterpret_cast<const char*>(name), family) == 0) {
            return true;
        }
    }
    return false;
}

// Guards against a match of the right family in another weight, such as a regular face when Bold
// was requested.
bool hasStyle(FcPattern* match, const char* style) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_STYLE, i, &name) == FcResultMatch; ++i) {
        if (strcasecmp(reinterpret_cast<const char*>(name), style) == 0) {
            return true;
        }
    }
    return false;
}

// The file of exactly this family and style; fontconfig's closest match
// for a missing family is some other font, which would lack our glyphs.
std::optional<std::string> locate(FcConfig* config, const Candidate& c) {
    PatternHandle pattern(FcPatternCreate());
    if (!pattern) {
        return std::nullopt;
    }
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(c.family));
    if (c.style != nullptr) {
        FcPatternAddString(pattern.get(), FC_STYLE, reinterpret_cast<const FcChar8*>(c.style));
    }
    // FcFontMatch expects both substitutions to have been applied: first the configured rules,
    // then the defaults for whatever is still unset.
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const PatternHandle match(FcFontMatch(config, pattern.get(), &result));
    if (!match || result != FcResultMatch || !hasFamily(match.get(), c.family)) {
        return std::nullopt;
    }
    if (c.style != nullptr && !hasStyle(match.get(), c.style)) {
        return std::nullopt;
    }
    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        return std::nullopt;
    }
    // The string belongs to match, so it is copied before match is released.
    return std::string(reinterpret_cast<const char*>(file));
}

}  // namespace

void Typesetter::FontCloser::operator()(TTF_Font* font) const {
    TTF_CloseFont(font);
}

Typesetter::Typesetter() {
    if (TTF_Init() != 0) {
        std::cerr << "lumora_assetgen: warning: SDL_ttf did not start (" << TTF_GetError()
                  << "); pictures are drawn without text\n";
        return;
    }
    // Set only after SDL_ttf has started, so the destructor quits it only in that case.
    _ready = true;
    const std::unique_ptr<FcConfig, ConfigCloser> config(FcInitLoadConfigAndFonts());
    for (const Font font : {Font::Sans, Font::Serif, Font::Japanese}) {
        for (const Candidate& c : candidatesFor(font)) {
            // Without a configuration every candidate fails and each font gets its warning.
            if (const auto path = config ? locate(config.get(), c) : std::nullopt) {
                _files[font] = FontFile{*path, c.style == nullptr};
                break;
            }
        }
        if (_files.count(font) == 0) {
            warnOnce(font, std::string("no font found (wanted ") +
                               candidatesFor(font).front().family + ")");
        }
    }
}

Typesetter::~Typesetter() {
    // Fonts must be closed while SDL_ttf is still running; left to member destruction, they would
    // close after TTF_Quit.
    _open.clear();
    if (_ready) {
        TTF_Quit();
    }
}

bool Typesetter::has(Font font) const {
    return _ready && _files.count(font) != 0;
}

void Typesetter::warnOnce(Font font, const std::string& why) {
    // insert reports true only for a new entry, so the first failure of a font silences its later
    // ones, whatever their cause.
    if (_warned.insert(font).second) {
        std::cerr << "lumora_assetgen: warning: " << nameOf(font) << " text: " << why
                  << "; pictures are drawn without it\n";
    }
}

// The font must already have a file, since at throws otherwise; rasterize checks has first. A
// failed open is not cached and is tried again on the next call.
TTF_Font* Typesetter::open(Font font, int pixelSize) {
    const auto key = std::make_pair(font, pixelSize);
    if (const auto it = _open.find(key); it != _open.end()) {
        return it->second.get();
    }
    const FontFile& file = _files.at(font);
    FontHandle handle(TTF_OpenFont(file.path.c_str(), pixelSize));
    if (!handle) {
        warnOnce(font, file.path + " did not open (" + TTF_GetError() + ")");
        return nullptr;
    }
    TTF_SetFontHinting(handle.get(), TTF_HINTING_LIGHT);
    if (file.syntheticBold) {
        TTF_SetFontStyle(handle.get(), TTF_STYLE_BOLD);
    }
    return _open.emplace(key, std::move(handle)).first->second.get();
}

std::optional<Mask> Typesetter::rasterize(Font font, int pixelSize, std::string_view text) {
    if (!has(font)) {
        return std::nullopt;
    }
    TTF_Font* handle = open(font, pixelSize);
    if (handle == nullptr) {
        return std::nullopt;
    }
    // A string_view need not end in a null character, which SDL_ttf requires.
    const std::string utf8(text);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rendered(
        TTF_RenderUTF8_Blended(handle, utf8.c_str(), SDL_Color{255, 255, 255, 255}),
        &SDL_FreeSurface);
    if (!rendered) {
        warnOnce(font, std::string("could not render \"") + utf8 + "\" (" + TTF_GetError() + ")");
        return std::nullopt;
    }
    // RGBA32 fixes the byte order in memory, so alpha is byte 3 of each pixel on any machine.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    if (!surface || SDL_LockSurface(surface.get()) != 0) {
        return std::nullopt;
    }
    Mask m(surface->w, surface->h);
    const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            // Rows are pitch bytes apart, which may be more than width * 4. The text is drawn in
            // opaque white, so alpha alone is the coverage: 51 becomes 0.2.
            m.at(x, y) = static_cast<float>(bytes[y * surface->pitch + x * 4 + 3]) / 255.0f;
        }
    }
    SDL_UnlockSurface(surface.get());
    return m;
}

Mask Typesetter::fit(std::string_view text, const Box& box, int width, int height,
                     const TextStyle& style) {
    Mask out(width, height);
    if (text.empty() || box.empty()) {
        return out;
    }
    // Render once to measure, then again at the size that fills the box, so
    // the glyphs are drawn at close to their final scale.
    int size = std::clamp(static_cast<int>(std::lround(box.height())), 6, 400);
    std::optional<Mask> glyphs;
    Box ink;
    for (int attempt = 0; attempt < 2; ++attempt) {
        glyphs = rasterize(style.font, size, text);
        if (!glyphs) {
            return out;
        }
        ink = glyphs->inkBounds();
        if (ink.empty()) {
            return out;
        }
        // The tighter direction decides. For a 100 by 50 box, size 50 giving ink of 200 by 40
        // makes k = min(0.5, 1.25) = 0.5, so the second pass draws at size 25.
        const float k =
            std::min(box.width() / (ink.width() * style.stretchX), box.height() / ink.height());
        size = std::clamp(static_cast<int>(std::floor(static_cast<float>(size) * k)), 6, 400);
    }
    // Takes up the scale still missing after rounding down and clamping the size, measured on the
    // glyphs last drawn.
    const float k =
        std::min(box.width() / (ink.width() * style.stretchX), box.height() / ink.height());
    const Vec2 c = box.centre();
    const Vec2 ic = ink.centre();
    // Maps picture pixels back to glyph pixels, hence the reciprocals. The offsets make the box
    // centre land on the ink centre.
    const Affine place{
        1 / (k * style.stretchX), 0, 0, 1 / k, ic.x - c.x / (k * style.stretchX), ic.y - c.y / k};
    return glyphs->transformed(Affine::around(c, style.angle, style.shear).then(place), width,
                               height);
}

}  // namespace lumora::assetgen
