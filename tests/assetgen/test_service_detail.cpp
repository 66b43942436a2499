// The shop's detail pictures: drawn from the packaged database, one card per
// service level, and following the data when it changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "AssetFiles.h"
#include "ExpectedAssets.h"
#include "ShopDatabase.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 440;
constexpr int kHeight = 300;
const std::string kFolder = "Images/ServiceDetail/";

std::vector<ExpectedPicture> detailPictures() {
    std::vector<ExpectedPicture> out;
    for (const ExpectedPicture& p : expectedPictures()) {
        if (p.name.starts_with(kFolder)) {
            out.push_back(p);
        }
    }
    return out;
}

std::string testName(std::string name) {
    name.erase(0, kFolder.size());
    return name;
}

// A card rounded at the corners by at most this much; everything further in
// is the card itself.
constexpr double kCornerRadius = 26;

bool insideCard(int x, int y) {
    const double px = x + 0.5;
    const double py = y + 0.5;
    const double cx = std::clamp(px, kCornerRadius, kWidth - kCornerRadius);
    const double cy = std::clamp(py, kCornerRadius, kHeight - kCornerRadius);
    const double dx = px - cx;
    const double dy = py - cy;
    return dx * dx + dy * dy <= (kCornerRadius - 1) * (kCornerRadius - 1);
}

TEST(ShippedShop, HasTheLevelsTheDetailPicturesAreDrawnFor) {
    const std::vector<std::string> names = shippedDetailPictures();
    ASSERT_FALSE(names.empty()) << "no M_ServiceNm rows read from " << packagedDatabase();
    EXPECT_NE(std::find(names.begin(), names.end(), "Service9_1"), names.end())
        << "the ads line, whose locked picture is Service9_1_0, is gone";
}

class DetailPicture : public ::testing::TestWithParam<ExpectedPicture> {};

// The shop shows the picture on its dark detail window: a see-through pixel
// inside the card would let the window show through the card.
TEST_P(DetailPicture, IsAnOpaqueCardUpToItsRoundedCorners) {
    const auto p = loadPicture(builtAssets() / (GetParam().name + ".png"));
    ASSERT_TRUE(p.has_value()) << GetParam().name << ".png is missing or does not load";
    ASSERT_EQ(p->width, kWidth);
    ASSERT_EQ(p->height, kHeight);
    int holes = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            holes += insideCard(x, y) && p->alpha(x, y) < 255 ? 1 : 0;
        }
    }
    EXPECT_EQ(holes, 0);
}

INSTANTIATE_TEST_SUITE_P(Assets, DetailPicture, ::testing::ValuesIn(detailPictures()),
                         [](const auto& test) { return testName(test.param.name); });

// Every level says something of its own (at least which level of its line
// it is), so two equal pictures mean rows were drawn from the wrong data.
TEST(DetailPictures, AreAllDifferent) {
    std::map<std::string, std::string> seen;
    for (const ExpectedPicture& expected : detailPictures()) {
        const auto p = loadPicture(builtAssets() / (expected.name + ".png"));
        ASSERT_TRUE(p.has_value()) << expected.name;
        const std::string pixels(p->rgba.begin(), p->rgba.end());
        const auto [it, fresh] = seen.emplace(pixels, expected.name);
        EXPECT_TRUE(fresh) << expected.name << " looks exactly like " << it->second;
    }
}

// A small shop: a line of two levels (the second sold out), the ads line,
// and a text row without a service row.
const char* const kShop = R"sql(
CREATE TABLE M_Service (ServiceNo INTEGER NOT NULL, ServiceSubNo INTEGER NOT NULL,
    ServiceType INTEGER NOT NULL, ServiceSubType INTEGER NOT NULL,
    ServiceValue INTEGER NOT NULL, ServicePrice INTEGER NOT NULL, OpenFlg INTEGER NOT NULL,
    PRIMARY KEY (ServiceNo, ServiceSubNo));
CREATE TABLE M_ServiceNm (Language INTEGER NOT NULL, ServiceNo INTEGER NOT NULL,
    ServiceSubNo INTEGER NOT NULL, ServiceNm TEXT, ServiceEffectText TEXT,
    ServiceComment TEXT, ServiceDetailImg TEXT,
    PRIMARY KEY (Language, ServiceNo, ServiceSubNo));
INSERT INTO M_Service VALUES (1, 1, 1, 0, 100, 3000, 0);
INSERT INTO M_Service VALUES (1, 2, 1, 0, 0, -1, 0);
INSERT INTO M_Service VALUES (2, 1, 99, 0, 1, 30000, 0);
INSERT INTO M_ServiceNm VALUES (1, 1, 1, 'メダル', '+100枚', '', 'Medal_1');
INSERT INTO M_ServiceNm VALUES (1, 1, 2, 'メダル', '購入済み', '', 'Medal_2');
INSERT INTO M_ServiceNm VALUES (2, 1, 1, 'Medal English', 'not shown', '', 'English_1');
INSERT INTO M_ServiceNm VALUES (1, 2, 1, '広告', 'なし', '', 'Ads_1');
INSERT INTO M_ServiceNm VALUES (1, 3, 1, '謎', '?', '', 'Orphan_1');
)sql";

struct ShopRun {
    ToolRun run;
    std::map<std::string, std::string> pictures;  // file name -> bytes
};

// Makes the small shop, changed by the extra statements, and draws its pictures.
ShopRun drawShop(const ScratchFolder& scratch, const std::string& changes = "") {
    const fs::path db = scratch.path() / "shop.sqlite";
    fs::remove(db);
    std::string error;
    EXPECT_TRUE(runSql(db, std::string(kShop) + changes, error)) << error;
    const fs::path out = scratch.path() / "assets";
    fs::remove_all(out);
    ShopRun shop;
    shop.run = runAssetgen("--database '" + db.string() + "' --only " + kFolder + " '" +
                           out.string() + "'");
    if (fs::is_directory(out / kFolder)) {
        for (const auto& entry : fs::directory_iterator(out / kFolder)) {
            shop.pictures[entry.path().filename().string()] = readBytes(entry.path());
        }
    }
    return shop;
}

TEST(DetailPicturesFromADatabase, OnePerJapaneseRowAndALockedOneForTheAdsLine) {
    const ScratchFolder scratch;
    const ShopRun shop = drawShop(scratch);
    EXPECT_EQ(shop.run.exitCode, 0) << shop.run.errors;
    std::set<std::string> names;
    for (const auto& [name, bytes] : shop.pictures) {
        names.insert(name);
    }
    EXPECT_EQ(names, (std::set<std::string>{"Medal_1.png", "Medal_2.png", "Ads_1.png",
                                            "Ads_1_0.png", "Orphan_1.png"}));
    EXPECT_NE(shop.run.errors.find("no M_Service row"), std::string::npos) << shop.run.errors;
    for (const auto& [name, bytes] : shop.pictures) {
        const auto p = loadPicture(scratch.path() / "assets" / kFolder / name);
        ASSERT_TRUE(p.has_value()) << name;
        EXPECT_EQ(p->width, kWidth) << name;
        EXPECT_EQ(p->height, kHeight) << name;
    }
}

struct DataChange {
    std::string what;
    std::string sql;
    std::set<std::string> changed;  // the pictures that have to change
};

void PrintTo(const DataChange& c, std::ostream* os) {
    *os << c.what;
}

class DetailPictureFollows : public ::testing::TestWithParam<DataChange> {};

// The pictures are drawn from the rows, not from a copy of them: changing
// a row redraws the pictures that show it and leaves the others alone.
TEST_P(DetailPictureFollows, AChangeToItsRow) {
    const ScratchFolder scratch;
    const ShopRun before = drawShop(scratch);
    const ShopRun after = drawShop(scratch, GetParam().sql);
    ASSERT_EQ(before.run.exitCode, 0) << before.run.errors;
    ASSERT_EQ(after.run.exitCode, 0) << after.run.errors;
    ASSERT_EQ(before.pictures.size(), after.pictures.size());
    for (const auto& [name, bytes] : before.pictures) {
        const auto other = after.pictures.find(name);
        ASSERT_NE(other, after.pictures.end()) << name;
        if (GetParam().changed.count(name) != 0) {
            EXPECT_FALSE(other->second == bytes) << name << " did not change";
        } else {
            EXPECT_TRUE(other->second == bytes) << name << " changed too";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DetailPictureFollows,
    ::testing::Values(
        // The sold-out row shows the figure of the last level it follows.
        DataChange{"value",
                   "UPDATE M_Service SET ServiceValue = 300 WHERE ServiceNo = 1 AND "
                   "ServiceSubNo = 1;",
                   {"Medal_1.png", "Medal_2.png"}},
        DataChange{"type",
                   "UPDATE M_Service SET ServiceType = 8 WHERE ServiceNo = 1 AND "
                   "ServiceSubNo = 1;",
                   {"Medal_1.png"}},
        // The locked picture hides the name, so it stays as it was.
        DataChange{"name",
                   "UPDATE M_ServiceNm SET ServiceNm = 'ゲーム' WHERE ServiceNo = 2;",
                   {"Ads_1.png"}},
        DataChange{"effect",
                   "UPDATE M_ServiceNm SET ServiceEffectText = 'すべて' WHERE ServiceNo = 1 AND "
                   "ServiceSubNo = 2;",
                   {"Medal_2.png"}}),
    [](const auto& test) { return test.param.what; });

bool saysOnOneLine(const std::string& text, const std::string& a, const std::string& b) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Rows whose picture name would leave the folder, is missing or is taken
// are reported and skipped; the other rows' pictures come out as before.
TEST(DetailPicturesFromADatabase, SkipRowsWithUnusablePictureNames) {
    const ScratchFolder scratch;
    const ShopRun clean = drawShop(scratch);
    const ShopRun shop =
        drawShop(scratch,
                 "INSERT INTO M_Service VALUES (4, 1, 1, 0, 100, 10, 0);"
                 "INSERT INTO M_Service VALUES (4, 2, 1, 0, 100, 20, 0);"
                 "INSERT INTO M_Service VALUES (4, 3, 1, 0, 900, 30, 0);"
                 "INSERT INTO M_ServiceNm VALUES (1, 4, 1, 'a', 'b', '', '../Escaped');"
                 "INSERT INTO M_ServiceNm VALUES (1, 4, 2, 'a', 'b', '', NULL);"
                 "INSERT INTO M_ServiceNm VALUES (1, 4, 3, 'a', 'b', '', 'Medal_1');");
    EXPECT_EQ(shop.run.exitCode, 0) << shop.run.errors;
    EXPECT_TRUE(shop.pictures == clean.pictures) << "the pictures of the good rows changed";
    EXPECT_FALSE(fs::exists(scratch.path() / "assets" / "Images" / "Escaped.png"));
    EXPECT_TRUE(saysOnOneLine(shop.run.errors, "row 4/1", "not a plain file name"))
        << shop.run.errors;
    EXPECT_TRUE(saysOnOneLine(shop.run.errors, "row 4/2", "not a plain file name"))
        << shop.run.errors;
    EXPECT_TRUE(saysOnOneLine(shop.run.errors, "row 4/3", "already drawn")) << shop.run.errors;
}

struct UnreadableDatabase {
    std::string what;
    std::string contents;  // written to the file; "-" leaves no file at all
    std::string reason;
};

void PrintTo(const UnreadableDatabase& d, std::ostream* os) {
    *os << d.what;
}

class WithUnreadableDatabase : public ::testing::TestWithParam<UnreadableDatabase> {};

// The game is still playable without the detail pictures, so a build whose
// database is missing or broken warns and draws everything else.
TEST_P(WithUnreadableDatabase, EveryOtherPictureIsDrawnAndTheReasonGiven) {
    const ScratchFolder scratch;
    const fs::path db = scratch.path() / "LUMORA.sqlite";
    if (GetParam().contents == "(sqlite without the shop)") {
        std::string error;
        ASSERT_TRUE(runSql(db, "CREATE TABLE M_System (DbVersion INTEGER);", error)) << error;
    } else if (GetParam().contents != "-") {
        std::ofstream(db, std::ios::binary) << GetParam().contents;
    }
    const fs::path out = scratch.path() / "assets";
    const ToolRun run =
        runAssetgen("--database '" + db.string() + "' --only Images/ '" + out.string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(run.errors.find("warning"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find(GetParam().reason), std::string::npos) << run.errors;
    EXPECT_FALSE(fs::exists(out / kFolder));
    for (const ExpectedPicture& expected : expectedPictures()) {
        if (!expected.name.starts_with(kFolder)) {
            EXPECT_TRUE(fs::exists(out / (expected.name + ".png"))) << expected.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    BadInput, WithUnreadableDatabase,
    ::testing::Values(
        UnreadableDatabase{"Missing", "-", "no such file"},
        UnreadableDatabase{"NotADatabase", std::string(4096, 'x'), "file is not a database"},
        UnreadableDatabase{"WithoutTheShop", "(sqlite without the shop)", "no such table"}),
    [](const auto& test) { return test.param.what; });

TEST(DetailPicturesWithoutADatabase, AreLeftOutWithAWarning) {
    const ScratchFolder scratch;
    const ToolRun run = runAssetgen("--only Images/Color " + scratch.quoted());
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(run.errors.find("no --database"), std::string::npos) << run.errors;
    EXPECT_TRUE(fs::exists(scratch.path() / "Images/Color/White.png"));
}

}  // namespace
