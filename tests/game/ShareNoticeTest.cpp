/*
 * Shares a picture twice in the running title scene, once into a folder that can be made and once
 * into one that cannot, and reads the notice label after each share. The message is checked for
 * its wording and for line breaks, then measured in the label's own font size and compared with
 * the label's rectangle.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "TitleSceneFixture.h"
#include "engine/Fonts.h"
#include "engine/Transform.h"
#include "platform/DesktopShare.h"

namespace lumora::game::testing {
namespace {

class ShareNotice : public TitleSceneFixture {};

// Saved or not, the notice after a share is one line that fits its bar on a
// 540 x 960 screen, and names the file without the folder.
TEST_F(ShareNotice, IsOneShortLineThatFitsOnThePhone) {
    startTitle();
    ASSERT_EQ(app().screen().pixelWidth(), 540);
    const std::filesystem::path shot = db.dataDir() / "shot.png";
    std::ofstream(shot, std::ios::binary) << "picture";
    // A folder under a file cannot be made, so that share fails.
    const std::filesystem::path pictures = db.dataDir() / "a rather long pictures folder name";
    struct Case {
        const char* name;
        std::filesystem::path folder;
        const char* says;
    };
    engine::Fonts fonts;
    // Both cases run in the same scene on the same label, so the second pass also needs the
    // failure text to replace the earlier success text.
    for (const Case& c : {Case{"saved", pictures, "保存しました: LUMORA-"},
                          Case{"not saved", shot / "Pictures", "保存できませんでした"}}) {
        SCOPED_TRACE(c.name);
        DesktopShare share(app(), c.folder);
        share.share("LUMORA ", "https://example.invalid/", shot);
        frames(1);
        const engine::Node& label = node("txtShareNotice");
        const std::string& message = label.label->text;
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
        EXPECT_EQ(message.find("<br>"), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        EXPECT_EQ(message.find(c.folder.string()), std::string::npos) << message;

        // Font size and rectangle are in scene units while the text is measured in pixels, so both
        // are scaled by this factor before they are compared.
        const float ppu = app().screen().pixelsPerUnit();
        const auto pixelSize = static_cast<int>(std::lround(label.label->fontSize * ppu));
        TTF_Font* font = fonts.font(engine::FontFace::Text, pixelSize);
        ASSERT_NE(font, nullptr);
        int width = 0;
        int height = 0;
        ASSERT_EQ(TTF_SizeUTF8(font, message.c_str(), &width, &height), 0);
        const engine::LayoutRect box = engine::worldRect(label);
        EXPECT_LE(static_cast<float>(width), (box.right - box.left) * ppu) << message;
        EXPECT_LE(static_cast<float>(height), (box.top - box.bottom) * ppu) << message;
        // These bounds are scene units, not pixels: 270 on either side of zero spans 540.
        EXPECT_GE(box.left, -270.0f);
        EXPECT_LE(box.right, 270.0f);
    }
}

}  // namespace
}  // namespace lumora::game::testing
