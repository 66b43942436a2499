/*
 * Shares a picture through DesktopShare in a running title scene, then reads the text and box of
 * the notice label back from the scene. The text is split at its breaks and each line is measured
 * with the real font, so wording and fit are checked on the same lines. A second group of cases
 * calls folderForNotice directly, with fixed paths and no scene. The first group also uses that
 * function to build the folder text it expects.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TitleSceneFixture.h"
#include "engine/Fonts.h"
#include "engine/Transform.h"
#include "platform/DesktopShare.h"

namespace lumora::game::testing {
namespace {

class ShareNotice : public TitleSceneFixture {};

// Resumes four characters past each break, the length of the tag: "a<br>b" is cut at 1 and resumes
// at 5, giving "a" and "b". The piece after the last break is always added, so an empty message
// still gives one line.
std::vector<std::string> linesOf(const std::string& message) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t br; (br = message.find("<br>", start)) != std::string::npos; start = br + 4) {
        lines.push_back(message.substr(start, br - start));
    }
    lines.push_back(message.substr(start));
    return lines;
}

// Saved or not, the notice after a share fits its bar on a 540 x 960
// screen; a saved picture is named with the folder it went to.
TEST_F(ShareNotice, SaysWhereThePictureWentAndFitsOnThePhone) {
    startTitle();
    ASSERT_EQ(app().screen().pixelWidth(), 540);
    const std::filesystem::path shot = db.dataDir() / "shot.png";
    // The temporary stream closes at the end of this statement, so the picture is on disk before
    // it is shared.
    std::ofstream(shot, std::ios::binary) << "picture";
    // A folder under a file cannot be made, so that share fails.
    const std::filesystem::path pictures =
        db.dataDir() / "a rather long pictures folder name" / "画像";
    struct Case {
        const char* name;
        std::filesystem::path folder;
        // One fragment per notice line, in order.
        std::vector<std::string> says;
    };
    engine::Fonts fonts;
    for (const Case& c :
         {Case{"saved",
               pictures,
               {"保存しました: LUMORA-", "場所: " + folderForNotice(pictures, homeFolder())}},
          Case{"not saved", shot / "Pictures", {"保存できませんでした"}}}) {
        SCOPED_TRACE(c.name);
        DesktopShare share(app(), c.folder);
        share.share("LUMORA ", "https://example.invalid/", shot);
        frames(1);
        const engine::Node& label = node("txtShareNotice");
        const std::vector<std::string> lines = linesOf(label.label->text);
        // Must stop the test on a mismatch, because the loop below indexes the expected fragments
        // by line number.
        ASSERT_EQ(lines.size(), c.says.size()) << label.label->text;
        const float ppu = app().screen().pixelsPerUnit();
        // Layout units become whole pixels here, so the box is scaled by the same factor before it
        // is compared with the measured text.
        const auto pixelSize = static_cast<int>(std::lround(label.label->fontSize * ppu));
        TTF_Font* font = fonts.font(engine::FontFace::Text, pixelSize);
        ASSERT_NE(font, nullptr);
        const engine::LayoutRect box = engine::worldRect(label);
        int height = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_NE(lines[i].find(c.says[i]), std::string::npos) << lines[i];
            int width = 0;
            int lineHeight = 0;
            ASSERT_EQ(TTF_SizeUTF8(font, lines[i].c_str(), &width, &lineHeight), 0);
            EXPECT_LE(static_cast<float>(width), (box.right - box.left) * ppu) << lines[i];
            height += lineHeight;
        }
        EXPECT_LE(static_cast<float>(height), (box.top - box.bottom) * ppu);
        EXPECT_GE(box.left, -270.0f);
        EXPECT_LE(box.right, 270.0f);
    }
}

// The folder as a player reads it, never wider than the notice's line.
TEST(ShareNoticeFolder, HomeIsATildeAndALongPathKeepsItsEnd) {
    const std::string longAscii = "/srv/shared/players/pictures/of/the/lumora/game/2027";
    const std::string longJapanese = "/home/ann/写真/ゲームの画面/ルモラの記録/今年の分";
    struct Case {
        std::string folder;
        std::string home;
        std::string shows;
    };
    // The sibling folder "annex" shows that home must match a whole path component. The long ASCII
    // path keeps its last 36 characters, cutting inside "players". The Japanese one keeps 19,
    // which is 35 columns with its 16 wide characters counted twice; one more would make 37.
    for (const Case& c :
         {Case{"/home/ann/Pictures", "/home/ann", "~/Pictures"},
          Case{"/home/ann/Pictures/", "/home/ann/", "~/Pictures"},
          Case{"/home/ann", "/home/ann", "~"},
          Case{"/home/annex/Pictures", "/home/ann", "/home/annex/Pictures"},
          Case{"/srv/pictures", "", "/srv/pictures"},
          Case{longAscii, "/home/ann", "…ers/pictures/of/the/lumora/game/2027"},
          Case{longJapanese, "/home/ann", "…/ゲームの画面/ルモラの記録/今年の分"}}) {
        EXPECT_EQ(folderForNotice(c.folder, c.home), c.shows) << c.folder;
    }
}

}  // namespace
}  // namespace lumora::game::testing
