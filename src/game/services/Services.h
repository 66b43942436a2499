#pragma once

namespace lumora {
class GlobalData;
class AchievementCheckUtil;
}  // namespace lumora

namespace lumora::game {

class CommonUtil;
class SpriteCache;
class AudioManager;
class AdManager;
class MovieAdManager;
class AnalyticsManager;

// The long-lived services, built once before the first scene and handed to
// every scene, manager and controller that needs one. Each reference stays
// valid until the application ends, so no holder tests for a missing one.
struct Services {
    GlobalData& global;
    CommonUtil& common;
    AchievementCheckUtil& achievements;
    SpriteCache& sprites;
    AudioManager& audio;
    AdManager& ads;
    MovieAdManager& movieAds;
    AnalyticsManager& analytics;
};

}  // namespace lumora::game
