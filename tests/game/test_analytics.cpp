// Analytics events: which moments send which event, and the line each
// event leaves in the player's data folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/LocalClock.h"
#include "platform/LocalAnalytics.h"
#include "services/AnalyticsManager.h"
#include "support/LogCapture.h"

namespace lumora::game {
namespace {

namespace fs = std::filesystem;
using EVENT_TYPE = AnalyticsManager::EVENT_TYPE;

// Checks which calls on AnalyticsManager leave a line in analytics.jsonl and what that line holds.
// The fixture makes a folder for the test and fixes the local clock, the test sends events through
// a manager pointed at the folder, and lines() reads the file back for comparison with event().
// The clock must be fixed before anything is sent, since the expected time is a constant.
class Analytics : public ::testing::Test {
  protected:
    // Process id and test name keep parallel runs apart. An old folder of the same name is removed
    // first, because leftover lines would be counted as sent.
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
        // The error_code overload reports a failure through its argument, so a folder that cannot
        // be removed does not throw out of the destructor.
        fs::remove_all(folder, ignored);
    }
    static std::string testName() {
        return ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }
    // Each line of the file, parsed: a line that is not JSON fails the test.
    std::vector<nlohmann::ordered_json> lines() const {
        std::vector<nlohmann::ordered_json> read;
        std::ifstream in(folder / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            read.push_back(nlohmann::ordered_json::parse(line));
        }
        return read;
    }
    // ordered_json keeps and compares the order of keys, so event must come before time in the
    // written line as well.
    static nlohmann::ordered_json event(const std::string& name) {
        return {{"event", name}, {"time", "2024-05-06T07:08:09"}};
    }

    fs::path folder;
};

TEST_F(Analytics, EachEventIsOneJsonLineInLocalTime) {
    AnalyticsManager analytics(folder);
    analytics.sendCustomEvent(EVENT_TYPE::FIRST_GAME_PLAY);
    analytics.sendCustomEvent(EVENT_TYPE::COMP_SERVICE_RANK_4);
    // Neither NONE nor 13 may leave a line, so two of the four calls are recorded.
    analytics.sendCustomEvent(EVENT_TYPE::NONE);
    analytics.sendCustomEvent(static_cast<EVENT_TYPE>(13));

    EXPECT_EQ(lines(), (std::vector<nlohmann::ordered_json>{event("FIRST_GAME_PLAY"),
                                                            event("COMP_SERVICE_RANK_4")}));
}

TEST_F(Analytics, PlayCountsThatSendAnEvent) {
    AnalyticsManager analytics(folder);
    for (int count = 0; count <= 250; ++count) {
        analytics.onPlayStarted(count);
    }

    EXPECT_EQ(lines(), (std::vector<nlohmann::ordered_json>{
                           event("FIRST_GAME_PLAY"), event("GAME_PLAY_10"), event("GAME_PLAY_20"),
                           event("GAME_PLAY_30"), event("GAME_PLAY_50"), event("GAME_PLAY_100"),
                           event("GAME_PLAY_150"), event("GAME_PLAY_200")}));
}

TEST_F(Analytics, TheFirstFourCompletedServiceLinesSendAnEvent) {
    AnalyticsManager analytics(folder);
    // Counts 0 and 5 to 9 send nothing. Inside the loop the counter hides the fixture's lines(),
    // which is in reach again after it.
    for (int lines = 0; lines <= 9; ++lines) {
        analytics.onServiceLineCompleted(lines);
    }

    EXPECT_EQ(lines(), (std::vector<nlohmann::ordered_json>{
                           event("COMP_SERVICE_RANK_1"), event("COMP_SERVICE_RANK_2"),
                           event("COMP_SERVICE_RANK_3"), event("COMP_SERVICE_RANK_4")}));
}

TEST(AnalyticsLine, NamesThatNeedEscapingComeBackWhole) {
    for (const std::string name : {"quote\"d", "back\\slash", "line\nbreak", "tab\t", "名前"}) {
        const auto line = LocalAnalytics::eventLine(name, "2024-05-06T07:08:09");
        // The file is read one event per line, so a raw newline in a name would split its event in
        // two.
        EXPECT_EQ(line.find('\n'), std::string::npos) << "one line";
        EXPECT_EQ(nlohmann::json::parse(line)["event"], name);
    }
}

TEST_F(Analytics, AnUnwritableFolderIsReportedOnceAndTheGameGoesOn) {
    AnalyticsManager analytics(folder / "missing" / "folder");
    test::LogCapture log;
    analytics.sendCustomEvent(EVENT_TYPE::GAME_PLAY_10);
    // The second failure is not reported again, but its event name still reaches the log.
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
