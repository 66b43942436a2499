#pragma once

#include <memory>
#include <string>

#include "engine/NodeRef.h"
#include "global/SingleInstance.h"
#include "platform/LocalAdService.h"

namespace lumora::game {

// The two banners (top and bottom, for as long as the application runs) and
// the interstitial advertisement.
class AdManager : public SingleInstance<AdManager> {
  public:
    // Unit identifiers are configuration values of the build.
    AdManager(LocalAdService& service, std::string bannerH, std::string bannerF,
              std::string interstitialUnit);

    std::string Android_BannerH;
    std::string Android_BannerF;
    std::string Android_Interstitial;
    engine::NodeRef bannerViewH;
    engine::NodeRef bannerViewF;
    std::shared_ptr<FullScreenAd> interstitial;
    // Set once the object has finished its creation.
    static inline AdManager* instance = nullptr;

    void ShowAd();
    void destroyBanner();
    // Hides both banners, or shows them again once loaded; unlike
    // destroyBanner, nothing is lost.
    void showBanner(bool shown);
    void RequestBanner();
    void LoadInterstitialAd();

    ~AdManager() override;

  private:
    LocalAdService& _service;
};

}  // namespace lumora::game
