// A layout that lacks an object its controllers use is a fault of the build:
// it is told once, naming the scene and the object, and the play goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PlaySceneFixture.h"
#include "base/Log.h"

namespace lumora::test {
namespace {

// The log's lines while it lives, instead of the console.
class LogLines {
  public:
    LogLines() {
        log::setConsole([this](log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogLines() { log::setConsole({}); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    int count(const std::string& line) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    int countContaining(std::string_view part) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [part](const auto& l) {
            return l.find(part) != std::string::npos;
        }));
    }
    std::vector<std::string> lines;
};

TEST(SceneObjects, AMissingObjectIsToldOnceAndThePlayGoesOnWithoutIt) {
    const struct {
        const char* what;
        std::vector<std::string> missing;
    } layouts[] = {
        {"the whole layout", {}},
        // Objects of each controller: the counters, the cabinet, the reels,
        // the banner, a control, the bonus history, the result. A group goes
        // with what it holds.
        {"a faulty layout",
         {"txtCurrentMedal", "imgPekaLamp", "imgKoyakuL", "objAchievement", "txtAchievement",
          "btnAutoPlay", "objHistory_3", "imgHitory_Bottom_3", "txtBigNum"}},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.what);
        LogLines log;
        PlaySceneOptions options;
        options.missingObjects = layout.missing;
        PlayScene play(options);
        for (const std::string& name : layout.missing) {
            EXPECT_EQ(
                log.count("MainScene has no object named " + name + "; a stand-in takes its place"),
                1)
                << name;
        }
        EXPECT_EQ(log.countContaining("has no object named"),
                  static_cast<int>(layout.missing.size()))
            << testing::PrintToString(log.lines);

        // A normal game, then a won BIG with its lamp and the bonus spin ready.
        ASSERT_TRUE(play.waitUntilReady());
        play.playGame();
        EXPECT_EQ(play.local().dGameEntity.TotalGameCount, 1);
        EXPECT_EQ(play.text("txtTotalGameCount"), "1");
        play.forceRole(GlobalData::KOYAKU::BONUS_BIG);
        play.playGame();
        EXPECT_TRUE(play.waitUntilReady());
        EXPECT_EQ(play.local().startButtonMode, LocalData::START_BUTTON_MODE::BONUS_SPIN);
    }
}

}  // namespace
}  // namespace lumora::test
