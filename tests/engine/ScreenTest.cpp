/*
 * Checks the mapping between window pixels and a layout space that is 540 units wide, centred on
 * the window with y pointing up. Three window shapes run through the same body, which tests the
 * derived sizes first, then known points in both directions, then a round trip. A separate case
 * covers a window of zero size.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Screen.h"

namespace lumora::engine {
namespace {

struct ScreenCase {
    int pixelW;
    int pixelH;
    float layoutHeight;
    float pixelsPerUnit;
};

class ScreenLayout : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenLayout, LayoutIs540WideAndFollowsTheWindowShape) {
    const ScreenCase c = GetParam();
    const Screen screen(c.pixelW, c.pixelH);
    EXPECT_FLOAT_EQ(screen.layoutWidth(), 540.0f);
    EXPECT_NEAR(screen.layoutHeight(), c.layoutHeight, 1e-3);
    EXPECT_NEAR(screen.pixelsPerUnit(), c.pixelsPerUnit, 1e-4);

    // The layout origin is the screen centre, y up.
    const Vec2 centre = screen.toPixels({0.0f, 0.0f});
    EXPECT_FLOAT_EQ(centre.x, c.pixelW / 2.0f);
    EXPECT_FLOAT_EQ(centre.y, c.pixelH / 2.0f);
    const Vec2 topRight = screen.toPixels({270.0f, c.layoutHeight / 2.0f});
    EXPECT_NEAR(topRight.x, static_cast<float>(c.pixelW), 1e-2);
    // Pixel y grows downward from the top edge, so the highest layout point lands on pixel row 0.
    EXPECT_NEAR(topRight.y, 0.0f, 1e-2);
    const Vec2 bottomLeft = screen.toLayout({0.0f, static_cast<float>(c.pixelH)});
    EXPECT_NEAR(bottomLeft.x, -270.0f, 1e-3);
    EXPECT_NEAR(bottomLeft.y, -c.layoutHeight / 2.0f, 1e-3);

    const Vec2 point{-123.5f, 321.25f};
    const Vec2 back = screen.toLayout(screen.toPixels(point));
    EXPECT_NEAR(back.x, point.x, 1e-3);
    EXPECT_NEAR(back.y, point.y, 1e-3);
}

// The width fixes the scale and the height follows from it: 768 / 540 is about 1.4222 pixels per
// unit, and 1024 / 1.4222 gives a layout height of 720.
INSTANTIATE_TEST_SUITE_P(PhoneAndTabletShapes, ScreenLayout,
                         ::testing::Values(ScreenCase{540, 960, 960.0f, 1.0f},
                                           ScreenCase{768, 1024, 720.0f, 768.0f / 540.0f},
                                           ScreenCase{1080, 2400, 1200.0f, 2.0f}),
                         [](const ::testing::TestParamInfo<ScreenCase>& param) {
                             return std::to_string(param.param.pixelW) + "x" +
                                    std::to_string(param.param.pixelH);
                         });

TEST(ScreenLayout, DegenerateWindowDoesNotDivideByZero) {
    const Screen screen(0, 0);
    // A scale of zero would make the pixel-to-layout direction divide by zero, so it has to stay
    // positive here.
    EXPECT_GT(screen.pixelsPerUnit(), 0.0f);
    EXPECT_GT(screen.layoutHeight(), 0.0f);
}

}  // namespace
}  // namespace lumora::engine
