// A title layout that lacks an object its controllers use: told once,
// naming the scene and the object, and the title goes on without it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TitleSceneFixture.h"
#include "base/Log.h"
#include "engine/Button.h"

namespace lumora::game::testing {
namespace {

class TitleSceneObjects : public TitleSceneFixture {
  protected:
    TitleSceneObjects() {
        log::setConsole([this](log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    ~TitleSceneObjects() override { log::setConsole({}); }

    int count(std::string_view part) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [part](const auto& l) {
            return l.find(part) != std::string::npos;
        }));
    }
    std::vector<std::string> lines;
};

TEST_F(TitleSceneObjects, AMissingObjectIsToldOnceAndTheTitleGoesOnWithoutIt) {
    // The header's figure, a footer button and the shop's panel.
    missingObjects = {"txtHighModePoint", "btnReview", "objMenuShop"};
    startTitle();
    for (const std::string& name : missingObjects) {
        EXPECT_EQ(count("TitleScene has no object named " + name + "; a stand-in takes its place"),
                  1)
            << name;
    }
    EXPECT_EQ(count("has no object named"), 3) << ::testing::PrintToString(lines);

    // The menus the layout still has open as before.
    node("btnMenuSetting").getComponent<engine::Button>()->onClick();
    frames(30);
    EXPECT_TRUE(shown("objMenuSetting"));
}

}  // namespace
}  // namespace lumora::game::testing
