#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "engine/Fonts.h"

namespace lumora::engine {
namespace {

// The game's own text font is the fallback of fontconfig: the system's
// Japanese font where there is one, the game's file where fontconfig finds
// none (an install on a system without one), and no text font at all only
// where neither is there. The file has the glyphs of the game's texts.
TEST(TextFont, TheGamesOwnFileStandsInWhereFontconfigFindsNone) {
    ASSERT_EQ(TTF_Init(), 0);
    const std::filesystem::path own = LUMORA_TEST_ASSET_DIR "/Fonts/text.ttf";
    ASSERT_TRUE(std::filesystem::is_regular_file(own));
    {
        Fonts fonts(own);
        ASSERT_TRUE(fonts.textFile().has_value());
        EXPECT_NE(*fonts.textFile(), own) << "the system has a Japanese font here";
    }
    testing::TempFolder folder;
    const std::filesystem::path config = folder.path() / "fonts.conf";
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    setenv("FONTCONFIG_FILE", config.c_str(), 1);
    {
        Fonts fonts(own);
        EXPECT_EQ(fonts.textFile(), own);
        TTF_Font* font = fonts.font(FontFace::Text, 24);
        ASSERT_NE(font, nullptr);
        for (const char32_t glyph : {U'ゲ', U'終', U'了', U'？', U'7', U'¥'}) {
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, glyph)) << static_cast<unsigned>(glyph);
        }
        Fonts none;
        EXPECT_FALSE(none.textFile().has_value());
    }
    unsetenv("FONTCONFIG_FILE");
    TTF_Quit();
}

}  // namespace
}  // namespace lumora::engine
