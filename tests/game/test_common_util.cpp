// The screen's aspect class: from a size in pixels, and of the running game's
// screen as the service object reads it.
#include <gtest/gtest.h>

#include "PlaySceneFixture.h"
#include "services/CommonUtil.h"

namespace lumora::test {
namespace {

using game::CommonUtil;
using ASPECT = CommonUtil::SCREEN_ASPECT;

// Checks how CommonUtil sorts screens into aspect classes by height divided by width, first
// through the static function and then through the service of a play scene created at each size.
struct AspectCase {
    int width, height;
    ASPECT aspect;
};

TEST(ScreenAspect, RatioBoundsBelongToTheTallerClass) {
    // The neighbouring sizes pin the bounds at 1.34 and 1.8: 1339 / 1000 is still RATIO_3_4 and
    // 1340 / 1000 is not, while 1943 / 1080 is about 1.799 and 1944 / 1080 is exactly 1.8. A size
    // of 0x0 falls into the tallest class.
    const AspectCase cases[] = {
        {768, 1024, ASPECT::RATIO_3_4},        {1000, 1339, ASPECT::RATIO_3_4},
        {1000, 1340, ASPECT::RATIO_9_16},      {1080, 1920, ASPECT::RATIO_9_16},
        {1440, 2560, ASPECT::RATIO_9_16},      {1080, 1943, ASPECT::RATIO_9_16},
        {1080, 1944, ASPECT::RATIO_9_16_OVER}, {1080, 2400, ASPECT::RATIO_9_16_OVER},
    };
    for (const AspectCase& c : cases) {
        EXPECT_EQ(CommonUtil::getScreenAspectRatio(c.width, c.height), c.aspect)
            << c.width << "x" << c.height;
    }
    EXPECT_EQ(CommonUtil::getScreenAspectRatio(0, 0), ASPECT::RATIO_9_16_OVER) << "no crash";
}

TEST(ScreenAspect, TheServiceReadsTheGamesScreen) {
    const AspectCase cases[] = {
        {270, 480, ASPECT::RATIO_9_16},
        {384, 512, ASPECT::RATIO_3_4},
        {270, 600, ASPECT::RATIO_9_16_OVER},
    };
    for (const AspectCase& c : cases) {
        PlaySceneOptions options;
        options.width = c.width;
        options.height = c.height;
        PlayScene play(options);
        EXPECT_EQ(play.services().common.getScreenAspectRatio(), c.aspect)
            << c.width << "x" << c.height;
    }
}

}  // namespace
}  // namespace lumora::test
