#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "engine/SdlHandles.h"
#include "engine/TextLabel.h"

namespace lumora::engine {

// Looks a font file up through fontconfig: the best match for the pattern
// (":lang=ja", "Noto Color Emoji") that really has the given character, so
// a fallback font without Japanese glyphs is not taken for a Japanese one.
// Nullopt where the build has no fontconfig.
std::optional<std::filesystem::path> matchFont(const std::string& pattern, char32_t mustHave);

// The fonts text is drawn with, opened per pixel size and outline width. A
// font that cannot be found is reported once; its labels are then skipped.
class Fonts {
  public:
    // The text font is the system's Japanese one, found through fontconfig;
    // where there is none (an install on a system without one, the browser)
    // it is the game's own file, if one is handed in.
    explicit Fonts(const std::filesystem::path& fallbackTextFile = {});

    // The text font's file, if there is one.
    const std::optional<std::filesystem::path>& textFile() const { return _text; }

    // Null when the face is unavailable.
    TTF_Font* font(FontFace face, int pixelSize, int outlinePixels = 0);
    // The emoji font has one bitmap size; text drawn with it is scaled.
    int nativeSize(FontFace face) const;

  private:
    std::optional<std::filesystem::path> _text;
    std::optional<std::filesystem::path> _emoji;
    std::map<std::tuple<FontFace, int, int>, FontHandle> _open;
    bool _reportedOpenFailure = false;
};

}  // namespace lumora::engine
