/*
 * Turns game milestones into named analytics events. The two handlers match a count against a
 * table and pass the event to sendCustomEvent, which looks its name up and logs it through the
 * service. The tables, the enum's values and the list of names have to stay in step.
 */
#include "services/AnalyticsManager.h"

#include <iterator>
#include <utility>

namespace lumora::game {
namespace {

using EVENT_TYPE = AnalyticsManager::EVENT_TYPE;

// Counts are matched exactly, so 10 sends an event and 11 sends none; no count may appear twice,
// or one play would send two events.
constexpr std::pair<int, EVENT_TYPE> kPlayCountEvents[] = {
    {1, EVENT_TYPE::FIRST_GAME_PLAY}, {10, EVENT_TYPE::GAME_PLAY_10},
    {20, EVENT_TYPE::GAME_PLAY_20},   {30, EVENT_TYPE::GAME_PLAY_30},
    {50, EVENT_TYPE::GAME_PLAY_50},   {100, EVENT_TYPE::GAME_PLAY_100},
    {150, EVENT_TYPE::GAME_PLAY_150}, {200, EVENT_TYPE::GAME_PLAY_200},
};

constexpr EVENT_TYPE kServiceLineEvents[] = {
    EVENT_TYPE::COMP_SERVICE_RANK_1,
    EVENT_TYPE::COMP_SERVICE_RANK_2,
    EVENT_TYPE::COMP_SERVICE_RANK_3,
    EVENT_TYPE::COMP_SERVICE_RANK_4,
};

}  // namespace

AnalyticsManager::AnalyticsManager(const std::filesystem::path& dataFolder) : _service(dataFolder) {
    initEventNm();
}

void AnalyticsManager::initEventNm() {
    // The order follows the enum: GAME_PLAY_50 has value 5 and its name stands at index 4. A name
    // out of place would log events under the wrong name.
    eventNm = {"FIRST_GAME_PLAY",     "GAME_PLAY_10",        "GAME_PLAY_20",
               "GAME_PLAY_30",        "GAME_PLAY_50",        "GAME_PLAY_100",
               "GAME_PLAY_150",       "GAME_PLAY_200",       "COMP_SERVICE_RANK_1",
               "COMP_SERVICE_RANK_2", "COMP_SERVICE_RANK_3", "COMP_SERVICE_RANK_4"};
}

void AnalyticsManager::sendCustomEvent(EVENT_TYPE eventType) {
    const int value = static_cast<int>(eventType);
    if (value < 1 || value > static_cast<int>(EVENT_COUNT)) {
        return;
    }
    _service.logEvent(eventNm[static_cast<std::size_t>(value - 1)]);
}

void AnalyticsManager::onPlayStarted(int playGameCount) {
    for (const auto& [count, event] : kPlayCountEvents) {
        if (count == playGameCount) {
            sendCustomEvent(event);
        }
    }
}

void AnalyticsManager::onServiceLineCompleted(int completedLines) {
    // Three complete lines pick index 2, COMP_SERVICE_RANK_3; zero or a fifth line sends nothing.
    if (completedLines >= 1 && completedLines <= static_cast<int>(std::size(kServiceLineEvents))) {
        sendCustomEvent(kServiceLineEvents[completedLines - 1]);
    }
}

}  // namespace lumora::game
