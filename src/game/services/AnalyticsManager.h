#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "global/SingleInstance.h"
#include "platform/LocalAnalytics.h"

namespace lumora::game {

// Named custom events for the analytics service. When they are sent:
// - FIRST_GAME_PLAY when the player's first play starts, and GAME_PLAY_10 to
//   GAME_PLAY_200 when a new play starts with the lifetime play count at 10,
//   20, 30, 50, 100, 150 or 200 (onPlayStarted, from the play scene, where a
//   new play begins; a continued play is not a new one);
// - COMP_SERVICE_RANK_1 to _4 when a purchase in the shop completes a service
//   line and it is the first to fourth complete line (onServiceLineCompleted).
// Together they show how far players get: how many keep playing, and how
// deep into the shop they buy.
class AnalyticsManager : public SingleInstance<AnalyticsManager> {
  public:
    enum class EVENT_TYPE : int {
        NONE = 0,
        FIRST_GAME_PLAY = 1,
        GAME_PLAY_10 = 2,
        GAME_PLAY_20 = 3,
        GAME_PLAY_30 = 4,
        GAME_PLAY_50 = 5,
        GAME_PLAY_100 = 6,
        GAME_PLAY_150 = 7,
        GAME_PLAY_200 = 8,
        COMP_SERVICE_RANK_1 = 9,
        COMP_SERVICE_RANK_2 = 10,
        COMP_SERVICE_RANK_3 = 11,
        COMP_SERVICE_RANK_4 = 12,
    };
    static constexpr std::size_t EVENT_COUNT = 12;

    // Events go to the analytics file in the player's data folder.
    explicit AnalyticsManager(const std::filesystem::path& dataFolder);

    // Position 0 holds the name of value 1.
    std::array<std::string, EVENT_COUNT> eventNm;

    // NONE and values outside 1 to 12 send nothing.
    void sendCustomEvent(EVENT_TYPE eventType);

    // A new play starts; `playGameCount` is the lifetime play count with
    // this play included.
    void onPlayStarted(int playGameCount);
    // A purchase completed a service line; `completedLines` counts the
    // complete lines with it.
    void onServiceLineCompleted(int completedLines);

  private:
    void initEventNm();

    LocalAnalytics _service;
};

}  // namespace lumora::game
