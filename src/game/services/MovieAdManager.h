#pragma once

#include <memory>
#include <string>

#include "global/GlobalData.h"
#include "global/SingleInstance.h"
#include "platform/LocalAdService.h"

namespace lumora::game {

// The rewarded video. Its outcome reaches the game only through the flags
// compMovieAd and failedMovieAd of GlobalData, which the scene on screen
// consumes in its per-frame step.
class MovieAdManager : public SingleInstance<MovieAdManager> {
  public:
    // The outcome of every video is written into `global`.
    MovieAdManager(LocalAdService& service, GlobalData& global, std::string movieUnit);
    ~MovieAdManager() override;

    std::string Android_MovieAd;
    std::string adUnitId;
    std::shared_ptr<FullScreenAd> rewardedAd;
    static inline MovieAdManager* instance = nullptr;

    void ShowRewardedAd();
    bool checkStandby() const;
    void LoadRewardedAd();

  private:
    LocalAdService& _service;
    GlobalData& _global;
};

}  // namespace lumora::game
