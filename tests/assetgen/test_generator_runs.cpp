#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "AssetFiles.h"
#include "ExpectedAssets.h"
#include "ShopDatabase.h"
#include "base/AssetList.h"

namespace fs = std::filesystem;

namespace {

// Keys are paths relative to root, so files from two different folders meet under the same name:
// /tmp/a/Images/x.png becomes Images/x.png. stderr.txt is not an asset and would upset the count.
std::map<std::string, std::string> filesUnder(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && entry.path().filename() != "stderr.txt") {
            files[fs::relative(entry.path(), root).string()] = readBytes(entry.path());
        }
    }
    return files;
}

// The quotes keep a path with spaces in it one argument.
std::string withDatabase(const std::string& arguments) {
    return "--database '" + packagedDatabase().string() + "' " + arguments;
}

// The build has already run the generator on the packaged database: a
// fresh run must write the same files with the same bytes, and the build's
// folders of pictures and sounds must hold nothing else.
TEST(AssetgenRun, TwoRunsWriteTheSameBytes) {
    const ScratchFolder fresh;
    ASSERT_EQ(runAssetgen(withDatabase(fresh.quoted())).exitCode, 0);
    const auto a = filesUnder(fresh.path());
    // Every asset, and the list of them.
    ASSERT_EQ(a.size(), expectedPictures().size() + expectedSounds().size() + 1);
    std::map<std::string, std::string> b = {
        {lumora::kAssetListName, readBytes(builtAssets() / lumora::kAssetListName)}};
    for (const auto& folder : fs::directory_iterator(fresh.path())) {
        if (!folder.is_directory()) {
            continue;  // a file beside them is in a alone, and fails the count
        }
        const fs::path name = folder.path().filename();
        for (const auto& [file, bytes] : filesUnder(builtAssets() / name)) {
            b[(name / file).string()] = bytes;
        }
    }
    ASSERT_EQ(a.size(), b.size());
    // The game's start-up check passes on what the tool wrote, and the list
    // names every asset.
    EXPECT_TRUE(lumora::checkAssets(fresh.path()).empty());
    std::ifstream list(fresh.path() / lumora::kAssetListName);
    std::size_t lines = 0;
    for (std::string line; std::getline(list, line);) {
        ++lines;
    }
    EXPECT_EQ(lines, a.size() - 1);
    for (const auto& [name, bytes] : a) {
        const auto other = b.find(name);
        ASSERT_NE(other, b.end()) << name << " only written once";
        EXPECT_TRUE(other->second == bytes) << name << " differs between runs";
    }
}

// Fonts are a build machine's matter, not the game's: without any, every
// picture is still drawn, the run succeeds and says what was missing.
TEST(AssetgenRun, WithoutFontsStillWritesEveryPictureAndWarns) {
    const ScratchFolder out;
    const fs::path config = out.path() / "no-fonts.conf";
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    const ScratchFolder assets;
    const ToolRun run = runAssetgen(withDatabase("--only Images " + assets.quoted()),
                                    "FONTCONFIG_FILE='" + config.string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(run.errors.find("warning"), std::string::npos) << run.errors;
    EXPECT_FALSE(fs::exists(assets.path() / lumora::kAssetListName))
        << "a partial run leaves the list of the full set alone";
    for (const ExpectedPicture& expected : expectedPictures()) {
        const auto p = loadPicture(assets.path() / (expected.name + ".png"));
        ASSERT_TRUE(p.has_value()) << expected.name;
        EXPECT_EQ(p->width, expected.width) << expected.name;
        EXPECT_EQ(p->height, expected.height) << expected.name;
    }
}

TEST(AssetgenRun, ReportsAnOutputFolderItCannotCreate) {
    const ScratchFolder scratch;
    // A regular file in the place of a parent folder makes creation fail whatever rights the user
    // has, which a read-only folder would not do for root.
    const fs::path blocker = scratch.path() / "a-file";
    std::ofstream(blocker) << "not a folder";
    const ToolRun run = runAssetgen("--only Color/White '" + (blocker / "assets").string() + "'");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find("White.png"), std::string::npos) << run.errors;
}

struct BadArguments {
    std::string arguments;
    std::string complaint;
};

void PrintTo(const BadArguments& b, std::ostream* os) {
    *os << "'" << b.arguments << "'";
}

class AssetgenArguments : public ::testing::TestWithParam<BadArguments> {};

TEST_P(AssetgenArguments, AreRefusedWithAReasonAndTheUsage) {
    const ToolRun run = runAssetgen(GetParam().arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find(GetParam().complaint), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("usage:"), std::string::npos) << run.errors;
}

// The last case is well formed but matches no asset; it has to be refused too, not pass as a
// successful run that wrote nothing.
INSTANTIATE_TEST_SUITE_P(
    BadInput, AssetgenArguments,
    ::testing::Values(BadArguments{"--frobnicate /tmp/x", "unknown option --frobnicate"},
                      BadArguments{"", "no output folder"},
                      BadArguments{"/tmp/x --only", "--only needs a value"},
                      BadArguments{"/tmp/x --database", "--database needs a value"},
                      BadArguments{"/tmp/x /tmp/y", "more than one output folder"},
                      BadArguments{"--only NoSuchAsset /tmp/x", "no asset name contains"}));

}  // namespace
