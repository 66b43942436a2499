// The start-up check of the asset folder against the list the asset tool
// wrote: each kind of missing or damaged file is named, and a sound kept as
// Ogg Vorbis instead of WAV passes under the same list.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "base/AssetList.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

std::string bigEndian(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

std::string littleEndian(std::uint32_t v) {
    return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
            static_cast<char>(v >> 24)};
}

// The chunks the check reads; their checksums are the decoder's matter.
std::string png(std::uint32_t width, std::uint32_t height) {
    return std::string("\x89PNG\r\n\x1a\n", 8) + bigEndian(13) + "IHDR" + bigEndian(width) +
           bigEndian(height) + std::string("\x08\x06\0\0\0", 5) + "crc!" + bigEndian(3) +
           "IDATabccrc!" + std::string("\0\0\0\0IEND\xae\x42\x60\x82", 12);
}

std::string wav(std::uint32_t dataBytes) {
    return "RIFF" + littleEndian(36 + dataBytes) + "WAVEfmt " + littleEndian(16) +
           std::string("\x01\0\x01\0", 4) + littleEndian(22050) + littleEndian(44100) +
           std::string("\x02\0\x10\0", 4) + "data" + littleEndian(dataBytes) +
           std::string(dataBytes, '\0');
}

// A first page (beginning of stream) and a last one (end of stream).
std::string ogg() {
    const std::string page = std::string("OggS\0", 5);
    return page + '\x02' + std::string(100, '\x11') + page + '\x04' + std::string(40, '\x22');
}

void write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

class AssetFolder : public ::testing::Test {
  protected:
    AssetFolder() { populate(); }
    ~AssetFolder() override { fs::remove_all(dir); }

    // A folder as the asset tool leaves it: a picture, a WAV and an Ogg sound.
    void populate() const {
        fs::remove_all(dir);
        write(dir / kAssetListName, pictureListLine("Images/UI/Star", 4, 2) + "\n" +
                                        soundListLine("Audio/SE/click") + "\n" +
                                        soundListLine("Audio/BGM/loop") + "\n");
        write(dir / "Images/UI/Star.png", png(4, 2));
        write(dir / "Audio/SE/click.wav", wav(64));
        write(dir / "Audio/BGM/loop.ogg", ogg());
    }

    // The problems found, as "FILE: REASON" relative to the folder.
    std::string problems() const {
        std::string text;
        for (const AssetProblem& problem : checkAssets(dir)) {
            text += (text.empty() ? "" : "; ") + fs::relative(problem.file, dir).string() + ": " +
                    problem.reason;
        }
        return text;
    }

    // Named by test too: under node every process has the same id.
    const fs::path dir = fs::temp_directory_path() /
                         ("lumora-asset-list-" + std::to_string(::getpid()) + "-" +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(AssetFolder, AWholeFolderPasses) {
    EXPECT_EQ(problems(), "");
}

TEST_F(AssetFolder, EachMissingOrDamagedFileIsNamed) {
    const fs::path star = dir / "Images/UI/Star.png";
    const fs::path click = dir / "Audio/SE/click.wav";
    const fs::path loop = dir / "Audio/BGM/loop.ogg";
    const struct {
        const char* damage;
        std::function<void()> apply;
        const char* found;
    } cases[] = {
        {"a picture removed", [&] { fs::remove(star); }, "Images/UI/Star.png: is missing"},
        {"a picture of zero bytes", [&] { write(star, ""); },
         "Images/UI/Star.png: is not a PNG picture"},
        {"a picture cut short", [&] { write(star, png(4, 2).substr(0, 40)); },
         "Images/UI/Star.png: is cut short (no end chunk)"},
        {"a picture of the wrong size", [&] { write(star, png(4, 3)); },
         "Images/UI/Star.png: is 4x3, not 4x2"},
        {"a picture without its header chunk",
         [&] {
             std::string bytes = png(4, 2);
             bytes.replace(12, 4, "IDAT");
             write(star, bytes);
         },
         "Images/UI/Star.png: is a damaged PNG picture (no header chunk)"},
        {"a folder in a picture's place",
         [&] {
             fs::remove(star);
             fs::create_directory(star);
         },
         "Images/UI/Star.png: is not a regular file"},
        {"a sound that is text",
         [&] {
             write(click,
                   "not a wave file at all, but long enough to"
                   " hold a header");
         },
         "Audio/SE/click.wav: is not a WAV sound"},
        {"a sound cut short", [&] { write(click, wav(64).substr(0, 60)); },
         "Audio/SE/click.wav: is cut short or overlong (its header gives 108 bytes, the file has "
         "60)"},
        {"an Ogg sound without its last page", [&] { write(loop, ogg().substr(0, 90)); },
         "Audio/BGM/loop.ogg: is cut short (no last page)"},
        {"an Ogg sound that is a WAV", [&] { write(loop, wav(8)); },
         "Audio/BGM/loop.ogg: is not an Ogg sound"},
        {"a sound removed", [&] { fs::remove(click); }, "Audio/SE/click.wav: is missing"},
        {"the list removed", [&] { fs::remove(dir / kAssetListName); },
         "assets.list: is missing (the asset tool writes it with the assets)"},
        {"an empty list", [&] { write(dir / kAssetListName, "\n"); },
         "assets.list: lists no assets"},
        {"a damaged line", [&] { write(dir / kAssetListName, "picture Images/UI/Star\n"); },
         "assets.list: line 1 is damaged"},
        {"a name outside the folder", [&] { write(dir / kAssetListName, "sound ../../etc/x\n"); },
         "assets.list: line 1 is damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        populate();
        c.apply();
        EXPECT_EQ(problems(), c.found);
    }
}

// A page brings some files in a later package: a missing one may arrive,
// a damaged one is still named.
TEST_F(AssetFolder, InAPageAMissingFileMayArriveButADamagedOneIsNamed) {
    fs::remove(dir / "Images/UI/Star.png");
    EXPECT_TRUE(checkAssets(dir, MISSING_ASSET::MAY_ARRIVE).empty());
    write(dir / "Audio/SE/click.wav", "RIFF");
    const std::vector<AssetProblem> found = checkAssets(dir, MISSING_ASSET::MAY_ARRIVE);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front().file, dir / "Audio/SE/click.wav");
}

// A page may pack its sounds as Ogg Vorbis: the same list still holds.
TEST_F(AssetFolder, ASoundKeptAsOggInsteadOfWavPasses) {
    fs::remove(dir / "Audio/SE/click.wav");
    write(dir / "Audio/SE/click.ogg", ogg());
    EXPECT_EQ(problems(), "");
}

}  // namespace
}  // namespace lumora
