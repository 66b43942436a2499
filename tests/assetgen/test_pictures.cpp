#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "AssetFiles.h"
#include "ExpectedAssets.h"
#include "ShopDatabase.h"

namespace {

// ADD_FAILURE marks the test as failed without leaving it, and unlike the ASSERT macros it can be
// used in a function that returns a value. The caller therefore carries on with a default Picture
// and has to check the size before reading fixed positions.
Picture mustLoad(const std::string& name) {
    const auto picture = loadPicture(builtAssets() / (name + ".png"));
    if (!picture) {
        ADD_FAILURE() << name << ".png is missing or does not load";
        return {};
    }
    return *picture;
}

// GoogleTest wants unique names of letters, digits and underscores: Images/Peka/LampOn_0 becomes
// Peka_LampOn_0. Without a slash, find gives npos, which plus one wraps to 0, and nothing is
// erased.
std::string testName(std::string name) {
    name.erase(0, name.find('/') + 1);
    std::replace_if(
        name.begin(), name.end(),
        [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

// Alpha-weighted mean brightness: how much light a picture gives off.
double brightness(const Picture& p) {
    double sum = 0;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            // A pixel of luminance 0.8 at alpha 51 adds 0.16. Transparent pixels add nothing but
            // still count in the divisor, so a wider glow raises the result.
            sum += p.luminance(x, y) * p.alpha(x, y) / 255.0;
        }
    }
    return sum / (p.width * p.height);
}

class EveryPicture : public ::testing::TestWithParam<ExpectedPicture> {};

TEST_P(EveryPicture, IsAnRgbaPngAtTheSizeTheLayoutExpects) {
    const ExpectedPicture& expected = GetParam();
    const Picture p = mustLoad(expected.name);
    EXPECT_EQ(p.width, expected.width);
    EXPECT_EQ(p.height, expected.height);
    EXPECT_TRUE(p.hasAlpha) << "saved without an alpha channel";
}

INSTANTIATE_TEST_SUITE_P(Assets, EveryPicture, ::testing::ValuesIn(expectedPictures()),
                         [](const auto& test) { return testName(test.param.name); });

TEST(PlainPictures, ClearIsFullyTransparentAndWhiteIsOpaqueWhite) {
    const Picture clear = mustLoad("Images/Color/Clear");
    // Each pixel takes four bytes with alpha last, so alpha sits at 3, 7, 11 and so on, and i / 4
    // is the pixel's index. The colour under the zero alpha is left unchecked.
    for (std::size_t i = 3; i < clear.rgba.size(); i += 4) {
        ASSERT_EQ(clear.rgba[i], 0) << "pixel " << i / 4 << " of Clear is not transparent";
    }
    const Picture white = mustLoad("Images/Color/White");
    // This covers the alpha bytes as well, so 255 throughout means opaque as well as white.
    for (const std::uint8_t byte : white.rgba) {
        ASSERT_EQ(byte, 255);
    }
}

// The standard frame and every look's: the game shows any of them.
std::vector<std::string> reelFrames() {
    std::vector<std::string> frames{"Images/Reel/ReelFrame"};
    for (const int design : shippedLookDesigns()) {
        frames.push_back("Images/Looks/" + std::to_string(design) + "/ReelFrame");
    }
    return frames;
}

class ReelFrame : public ::testing::TestWithParam<std::string> {};

TEST_P(ReelFrame, WindowsAreFullyTransparentAndFramedByOpaqueMetal) {
    const Picture frame = mustLoad(GetParam());
    ASSERT_EQ(frame.width, 540);
    struct Window {
        int x0, x1;
    };
    for (const Window w : {Window{60, 190}, Window{205, 335}, Window{350, 480}}) {
        SCOPED_TRACE("window at x " + std::to_string(w.x0));
        int seen = 0;
        for (int y = 30; y < 330; ++y) {
            for (int x = w.x0; x < w.x1; ++x) {
                seen += frame.alpha(x, y) == 0 ? 0 : 1;
            }
        }
        EXPECT_EQ(seen, 0) << "pixels in the window hide the reel";
        // Just outside the window the frame must be solid, or the hole is too big.
        for (int y = 30; y < 330; y += 10) {
            EXPECT_EQ(frame.alpha(w.x0 - 2, y), 255);
            EXPECT_EQ(frame.alpha(w.x1 + 1, y), 255);
        }
        for (int x = w.x0; x < w.x1; x += 10) {
            EXPECT_EQ(frame.alpha(x, 28), 255);
            EXPECT_EQ(frame.alpha(x, 331), 255);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Assets, ReelFrame, ::testing::ValuesIn(reelFrames()),
                         [](const auto& test) { return testName(test.param); });

struct MeanColour {
    double r = 0, g = 0, b = 0;
};

// Mean colour of a box of the picture, transparent pixels left out.
MeanColour meanColour(const Picture& p, int x0, int y0, int x1, int y1) {
    MeanColour mean;
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (p.alpha(x, y) == 0) {
                continue;
            }
            const auto i = static_cast<std::size_t>((y * p.width + x) * 4);
            mean.r += p.rgba[i] / 255.0;
            mean.g += p.rgba[i + 1] / 255.0;
            mean.b += p.rgba[i + 2] / 255.0;
            ++n;
        }
    }
    if (n > 0) {
        mean = {mean.r / n, mean.g / n, mean.b / n};
    }
    return mean;
}

double distance(const MeanColour& a, const MeanColour& b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) +
                     (a.b - b.b) * (a.b - b.b));
}

// A look a player pays for must be seen at a glance: its body, its reel
// plate and the trim round its windows each differ in colour from the
// standard look's and from every other look's.
TEST(CabinetLooks, EachDiffersInBodyPlateAndWindowTrim) {
    const std::vector<int> designs = shippedLookDesigns();
    ASSERT_GE(designs.size(), 4u);
    struct Seen {
        std::string name;
        MeanColour body, plate, trim;
    };
    std::vector<Seen> looks;
    const auto see = [&](const std::string& name, const std::string& panel,
                         const std::string& frame) {
        const Picture p = mustLoad(panel);
        const Picture f = mustLoad(frame);
        // The panel's stretched centre; the plate between the rail and the
        // recess; the rim just left of the middle window.
        looks.push_back({name, meanColour(p, 30, 30, 66, 66), meanColour(f, 2, 150, 12, 210),
                         meanColour(f, 198, 100, 203, 260)});
    };
    see("standard", "Images/Cabinet/Panel", "Images/Reel/ReelFrame");
    for (const int design : designs) {
        const std::string folder = "Images/Looks/" + std::to_string(design) + "/";
        see("look " + std::to_string(design), folder + "Panel", folder + "ReelFrame");
    }
    for (std::size_t i = 0; i < looks.size(); ++i) {
        for (std::size_t j = i + 1; j < looks.size(); ++j) {
            SCOPED_TRACE(looks[i].name + " and " + looks[j].name);
            EXPECT_GT(distance(looks[i].body, looks[j].body), 0.08);
            EXPECT_GT(distance(looks[i].plate, looks[j].plate), 0.04);
            EXPECT_GT(distance(looks[i].trim, looks[j].trim), 0.08);
        }
    }
}

// The inset is the width in pixels of the border band, the same on all four sides.
struct NineSlice {
    std::string name;
    int inset;
};

void PrintTo(const NineSlice& s, std::ostream* os) {
    *os << s.name;
}

class NineSliceSource : public ::testing::TestWithParam<NineSlice> {};

// Stretched edges and centre have to be solid: a see-through pixel there
// becomes a see-through stripe across the whole stretched panel.
TEST_P(NineSliceSource, StretchedBordersAndCentreAreOpaque) {
    const NineSlice& slice = GetParam();
    const Picture p = mustLoad(slice.name);
    // Without a middle part the loops below would not run and the test would pass having checked
    // nothing. The width serves for both axes, so the pictures have to be square.
    ASSERT_GT(p.width, 2 * slice.inset);
    const int n = p.width;
    const int inset = slice.inset;
    // Along the stretched middle of each side, from halfway into the border
    // band across the centre to halfway into the opposite band.
    int holes = 0;
    // With a width of 100 and an inset of 24, along runs from 24 to 75 and across from 12 to 87.
    // Swapping the coordinates covers the left and right sides with the same loop; the centre is
    // counted twice, which does not matter when the count must be 0. The outer half of the border
    // may be translucent.
    for (int along = inset; along < n - inset; ++along) {
        for (int across = inset / 2; across < n - inset / 2; ++across) {
            holes += p.alpha(along, across) < 255 ? 1 : 0;
            holes += p.alpha(across, along) < 255 ? 1 : 0;
        }
    }
    EXPECT_EQ(holes, 0);
}

std::vector<NineSlice> nineSlices() {
    std::vector<NineSlice> slices{{"Images/Cabinet/Panel", 24},
                                  {"Images/Cabinet/CounterPanel", 20},
                                  {"Images/UI/Button", 32},
                                  {"Images/UI/ButtonDark", 32},
                                  {"Images/Dialog/Frame", 48}};
    for (const int design : shippedLookDesigns()) {
        slices.push_back({"Images/Looks/" + std::to_string(design) + "/Panel", 24});
    }
    return slices;
}

INSTANTIATE_TEST_SUITE_P(Assets, NineSliceSource, ::testing::ValuesIn(nineSlices()),
                         [](const auto& test) { return testName(test.param.name); });

class ReelSymbol : public ::testing::TestWithParam<std::string> {};

// The strip is white or tinted black: a symbol needs dark edges to stand
// out on white and light parts to stand out on black, on a clear background.
TEST_P(ReelSymbol, ReadsOnWhiteAndOnBlackReels) {
    const Picture p = mustLoad(GetParam());
    ASSERT_EQ(p.width, 180);
    for (const auto& [x, y] : {std::pair{0, 0}, {179, 0}, {0, 119}, {179, 119}}) {
        EXPECT_EQ(p.alpha(x, y), 0) << "corner " << x << "," << y << " is not transparent";
    }
    int dark = 0;
    int light = 0;
    int opaque = 0;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            // Soft edge pixels mix with whatever lies behind them, so they count as neither dark
            // nor light.
            if (p.alpha(x, y) < 250) {
                continue;
            }
            ++opaque;
            dark += p.luminance(x, y) < 0.2 ? 1 : 0;
            light += p.luminance(x, y) > 0.75 ? 1 : 0;
        }
    }
    // A fifth of 180 by 120 is 4320 pixels. The next two limits are shares of the solid pixels,
    // about 5% dark and 2.5% light: with 4400 solid pixels, more than 220 and 110.
    EXPECT_GT(opaque, 180 * 120 / 5) << "too little of the symbol is solid";
    EXPECT_GT(dark, opaque / 20) << "no dark outline to show on a white reel";
    EXPECT_GT(light, opaque / 40) << "nothing light to show on a black reel";
}

INSTANTIATE_TEST_SUITE_P(Assets, ReelSymbol,
                         ::testing::Values("Images/Koyaku/Rep", "Images/Koyaku/Budo",
                                           "Images/Koyaku/Pierrot", "Images/Koyaku/Bell",
                                           "Images/Koyaku/Cherry", "Images/Koyaku/Bar",
                                           "Images/Koyaku/Seven"),
                         [](const auto& test) { return testName(test.param); });

// Pictures the game tints: colour multiplies in, so they must be near-white
// and colourless or the tint comes out muddy.
TEST(TintedPictures, AreLightAndNeutral) {
    for (const char* name :
         {"Images/Reel/ReelBase", "Images/UI/Button", "Images/Dialog/ButtonPlane",
          "Images/Dialog/ButtonBorder", "Images/UI/Star"}) {
        SCOPED_TRACE(name);
        const Picture p = mustLoad(name);
        double light = 0;
        double weight = 0;
        int maxChroma = 0;
        for (int y = 0; y < p.height; ++y) {
            for (int x = 0; x < p.width; ++x) {
                const double a = p.alpha(x, y) / 255.0;
                // Four bytes per pixel, row by row: at width 100, pixel (3, 2) starts at byte 812.
                const std::uint8_t* px = &p.rgba[static_cast<std::size_t>((y * p.width + x) * 4)];
                light += p.luminance(x, y) * a;
                weight += a;
                // Chroma is the gap between the strongest and weakest channel, so (250, 240, 225)
                // gives 25. The largest gap counts, and a single tinted pixel can fail the
                // picture; mostly transparent ones are passed over.
                if (a > 0.5) {
                    maxChroma = std::max(maxChroma, std::max({px[0], px[1], px[2]}) -
                                                        std::min({px[0], px[1], px[2]}));
                }
            }
        }
        // A fully transparent picture would divide zero by zero below. Dividing by the summed
        // alpha, unlike brightness(), keeps empty surroundings from darkening the mean.
        ASSERT_GT(weight, 0);
        EXPECT_GT(light / weight, 0.75);
        EXPECT_LT(maxChroma, 40);
    }
}

struct LitPair {
    std::string lit;
    std::string unlit;
};

void PrintTo(const LitPair& p, std::ostream* os) {
    *os << p.lit;
}

class LitAndUnlit : public ::testing::TestWithParam<LitPair> {};

TEST_P(LitAndUnlit, LitPictureIsClearlyBrighter) {
    const double lit = brightness(mustLoad(GetParam().lit));
    const double unlit = brightness(mustLoad(GetParam().unlit));
    // The margin is relative, so it suits dim and bright pairs alike: an unlit 0.2 needs a lit
    // value above 0.26.
    EXPECT_GT(lit, unlit * 1.3) << "lit " << lit << ", unlit " << unlit;
}

// Tests are named after the lit picture because PointNone is the unlit half of three pairs and
// would give duplicate names.
INSTANTIATE_TEST_SUITE_P(
    Assets, LitAndUnlit,
    ::testing::Values(LitPair{"Images/Peka/LampOn_0", "Images/Peka/LampOff_0"},
                      LitPair{"Images/Peka/LampOn_1", "Images/Peka/LampOff_1"},
                      LitPair{"Images/Peka/LampOn_2", "Images/Peka/LampOff_2"},
                      LitPair{"Images/Cabinet/StartButtonBaseOn",
                              "Images/Cabinet/StartButtonBaseOff"},
                      LitPair{"Images/Cabinet/AutoOn", "Images/Cabinet/AutoOff"},
                      LitPair{"Images/History/PointGreen", "Images/History/PointNone"},
                      LitPair{"Images/History/PointRed", "Images/History/PointNone"},
                      LitPair{"Images/History/PointOrange", "Images/History/PointNone"}),
    [](const auto& test) { return testName(test.param.lit); });

// Frame k lights dot k of twelve, counted clockwise from twelve o'clock.
TEST(ProgressSpinner, FrameKHasItsBrightestDotAtPositionK) {
    for (int frame = 1; frame <= 12; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const Picture p = mustLoad("Images/Progress/ProgressGage" + std::to_string(frame));
        ASSERT_EQ(p.width, 160);
        double best = 0;
        for (int y = 0; y < p.height; ++y) {
            for (int x = 0; x < p.width; ++x) {
                // The first pass finds the peak; the second averages the positions of the pixels
                // within 3% of it, which gives the middle of the brightest dot. Another dot nearly
                // as bright would pull that average away.
                best = std::max(best, p.luminance(x, y) * p.alpha(x, y) / 255.0);
            }
        }
        double sx = 0;
        double sy = 0;
        double n = 0;
        for (int y = 0; y < p.height; ++y) {
            for (int x = 0; x < p.width; ++x) {
                if (p.luminance(x, y) * p.alpha(x, y) / 255.0 >= best * 0.97) {
                    // Offsets run from the picture's centre to the pixel's centre, so columns 79
                    // and 80 of 160 give -0.5 and 0.5.
                    sx += x + 0.5 - p.width / 2.0;
                    sy += y + 0.5 - p.height / 2.0;
                    ++n;
                }
            }
        }
        ASSERT_GT(n, 0);
        const double pi = std::acos(-1.0);
        // Passing x first and negating y, which grows downwards, puts angle 0 at twelve o'clock
        // and makes it grow clockwise. A dot straight to the right gives a quarter turn, which is
        // dot 3 and so frame 4.
        double angle = std::atan2(sx / n, -sy / n);
        // atan2 returns negative angles for the left half: nine o'clock comes as minus a quarter
        // turn and becomes three quarters, dot 9.
        if (angle < 0) {
            angle += 2 * pi;
        }
        // Dots are 30 degrees apart. An angle just short of a full turn, such as 350 degrees,
        // rounds to 12, and the remainder brings it back to dot 0.
        const int dot = static_cast<int>(std::lround(angle / (2 * pi / 12))) % 12;
        EXPECT_EQ(dot, frame - 1);
    }
}

}  // namespace

// The loading scene's own label is its one loading text, placed for each
// screen's shape; its background is a smooth texture with no lettering or
// shapes of its own, whose edges would show as steps between neighbours.
TEST(LoadingBackground, HasNoLetteringOfItsOwn) {
    const Picture p = mustLoad("Images/Loading/Background");
    double steepest = 0;
    // Stopping one short of the last row and column keeps the right and lower neighbours inside
    // the picture.
    for (int y = 0; y + 1 < p.height; ++y) {
        for (int x = 0; x + 1 < p.width; ++x) {
            const double here = p.luminance(x, y);
            steepest = std::max({steepest, std::abs(p.luminance(x + 1, y) - here),
                                 std::abs(p.luminance(x, y + 1) - here)});
        }
    }
    // The largest single step decides, so one hard edge is enough to fail: going from 0.30 to 0.36
    // is too much, while a slow gradient may cover any range.
    EXPECT_LT(steepest, 0.05);
}
