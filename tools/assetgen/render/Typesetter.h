#pragma once

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "render/Geometry.h"
#include "render/Mask.h"

namespace lumora::assetgen {

enum class Font {
    Sans,      // heavy Latin lettering
    Serif,     // the logo's classic capitals
    Japanese,  // kana and kanji labels
};

struct TextStyle {
    Font font = Font::Sans;
    float angle = 0;     // clockwise, radians
    float shear = 0;     // x offset per pixel of height: italic lean
    float stretchX = 1;  // widens (or narrows) the letters
};

// Lays out text as coverage masks through SDL_ttf, with fonts located by
// fontconfig. A missing font is reported once and its text comes back empty,
// so every picture still gets drawn.
class Typesetter {
  public:
    Typesetter();
    ~Typesetter();
    Typesetter(const Typesetter&) = delete;
    Typesetter& operator=(const Typesetter&) = delete;

    bool has(Font font) const;
    // The text scaled to fit inside the box, centred on it, on a picture of
    // the given size.
    Mask fit(std::string_view text, const Box& box, int width, int height,
             const TextStyle& style = {});

  private:
    struct FontFile {
        std::string path;
        bool syntheticBold = false;
    };
    struct FontCloser {
        void operator()(TTF_Font* font) const;
    };
    using FontHandle = std::unique_ptr<TTF_Font, FontCloser>;

    TTF_Font* open(Font font, int pixelSize);
    // Tight glyph coverage of one line at a pixel size.
    std::optional<Mask> rasterize(Font font, int pixelSize, std::string_view text);
    void warnOnce(Font font, const std::string& why);

    bool _ready = false;
    std::map<Font, FontFile> _files;
    std::map<std::pair<Font, int>, FontHandle> _open;
    std::set<Font> _warned;
};

}  // namespace lumora::assetgen
