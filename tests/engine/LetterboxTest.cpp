#include <gtest/gtest.h>

#include <string>

#include "engine/Letterbox.h"

namespace lumora::engine {
namespace {

struct BoxCase {
    int outputW;
    int outputH;
    PixelRect game;
};

class LetterboxShapes : public ::testing::TestWithParam<BoxCase> {};

// Wide and square outputs get the widest portrait shape at full height;
// portrait outputs in range are used whole; a sliver of a window gets the
// tallest shape at full width.
TEST_P(LetterboxShapes, GameTakesTheLargestPortraitBoxThatFitsCentred) {
    const BoxCase c = GetParam();
    const Letterbox box(c.outputW, c.outputH);
    EXPECT_EQ(box.game(), c.game);
    EXPECT_EQ(box.boxed(), c.game.w != c.outputW || c.game.h != c.outputH);
    // Inside the output, whole.
    EXPECT_GE(box.game().x, 0);
    EXPECT_GE(box.game().y, 0);
    EXPECT_LE(box.game().x + box.game().w, c.outputW);
    EXPECT_LE(box.game().y + box.game().h, c.outputH);
    // The same transform maps both ways.
    const Vec2 corner = box.toOutput({0.0f, 0.0f});
    EXPECT_FLOAT_EQ(corner.x, static_cast<float>(c.game.x));
    EXPECT_FLOAT_EQ(corner.y, static_cast<float>(c.game.y));
    const Vec2 back = box.toGame(box.toOutput({12.5f, 40.0f}));
    EXPECT_FLOAT_EQ(back.x, 12.5f);
    EXPECT_FLOAT_EQ(back.y, 40.0f);
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, LetterboxShapes,
                         ::testing::Values(BoxCase{1920, 1080, {555, 0, 810, 1080}},
                                           BoxCase{1280, 800, {340, 0, 600, 800}},
                                           BoxCase{1000, 1000, {125, 0, 750, 1000}},
                                           BoxCase{768, 1024, {0, 0, 768, 1024}},
                                           BoxCase{540, 960, {0, 0, 540, 960}},
                                           BoxCase{1080, 2400, {0, 0, 1080, 2400}},
                                           BoxCase{300, 1500, {0, 400, 300, 700}},
                                           BoxCase{1921, 1080, {555, 0, 810, 1080}}),
                         [](const ::testing::TestParamInfo<BoxCase>& param) {
                             return std::to_string(param.param.outputW) + "x" +
                                    std::to_string(param.param.outputH);
                         });

TEST(Letterbox, AnEmptyOutputStillGivesAPixel) {
    const Letterbox box(0, 0);
    EXPECT_EQ(box.game(), (PixelRect{0, 0, 1, 1}));
}

}  // namespace
}  // namespace lumora::engine
