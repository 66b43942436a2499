// Analytics events: which moments send which event, and the line each
// event leaves in the player's data folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/LocalClock.h"
#include "global/AnalyticsManager.h"
#include "support/LogCapture.h"

namespace lumora::game {
namespace {

namespace fs = std::filesystem;
using EVENT_TYPE = AnalyticsManager::EVENT_TYPE;

class Analytics : public ::testing::Test {
  protected:
    Analytics()
        : folder(fs::temp_directory_path() /
                 ("lumora-analytics-" + std::to_string(::getpid()) + "-" + testName())) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        setLocalClock([] { return LocalDateTime{2024, 5, 6, 7, 8, 9}; });
    }
    ~Analytics() override {
        setLocalClock({});
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    static std::string testName() {
        return ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }
    std::vector<std::string> lines() const {
        std::vector<std::string> read;
        std::ifstream in(folder / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            read.push_back(line);
        }
        return read;
    }
    static std::string event(const std::string& name) {
        return "{\"event\":\"" + name + "\",\"time\":\"2024-05-06T07:08:09\"}";
    }

    fs::path folder;
};

TEST_F(Analytics, EachEventIsOneJsonLineInLocalTime) {
    AnalyticsManager analytics(folder);
    analytics.sendCustomEvent(EVENT_TYPE::FIRST_GAME_PLAY);
    analytics.sendCustomEvent(EVENT_TYPE::COMP_SERVICE_RANK_4);
    analytics.sendCustomEvent(EVENT_TYPE::NONE);
    analytics.sendCustomEvent(static_cast<EVENT_TYPE>(13));

    EXPECT_EQ(lines(),
              (std::vector<std::string>{event("FIRST_GAME_PLAY"), event("COMP_SERVICE_RANK_4")}));
}

TEST_F(Analytics, PlayCountsThatSendAnEvent) {
    AnalyticsManager analytics(folder);
    for (int count = 0; count <= 250; ++count) {
        analytics.onPlayStarted(count);
    }

    EXPECT_EQ(lines(), (std::vector<std::string>{event("FIRST_GAME_PLAY"), event("GAME_PLAY_10"),
                                                 event("GAME_PLAY_20"), event("GAME_PLAY_30"),
                                                 event("GAME_PLAY_50"), event("GAME_PLAY_100"),
                                                 event("GAME_PLAY_150"), event("GAME_PLAY_200")}));
}

TEST_F(Analytics, TheFirstFourCompletedServiceLinesSendAnEvent) {
    AnalyticsManager analytics(folder);
    for (int lines = 0; lines <= 9; ++lines) {
        analytics.onServiceLineCompleted(lines);
    }

    EXPECT_EQ(lines(), (std::vector<std::string>{
                           event("COMP_SERVICE_RANK_1"), event("COMP_SERVICE_RANK_2"),
                           event("COMP_SERVICE_RANK_3"), event("COMP_SERVICE_RANK_4")}));
}

TEST_F(Analytics, AnUnwritableFolderIsReportedOnceAndTheGameGoesOn) {
    AnalyticsManager analytics(folder / "missing" / "folder");
    test::LogCapture log;
    analytics.sendCustomEvent(EVENT_TYPE::GAME_PLAY_10);
    analytics.sendCustomEvent(EVENT_TYPE::GAME_PLAY_20);

    int reported = 0;
    for (const std::string& line : log.lines) {
        reported += line.find("cannot be written") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(reported, 1);
    EXPECT_TRUE(log.contains("GAME_PLAY_20"));
}

}  // namespace
}  // namespace lumora::game
