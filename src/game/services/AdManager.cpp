/*
 * Keeps two banners and one interstitial ad going through the ad service. Construction initialises
 * the service, requests the banners, starts loading an interstitial and only then publishes the
 * object through instance. ShowAd shows the loaded interstitial, and its closing, or a failure to
 * open, starts loading the next one. The outcome of a load arrives in a callback, so interstitial
 * stays empty until one succeeds.
 */
#include "services/AdManager.h"

#include <utility>

#include "base/Log.h"

namespace lumora::game {

namespace {
constexpr const char* kInterstitialKeyword = "lumora-interstitial";
}

AdManager::AdManager(LocalAdService& service, std::string bannerH, std::string bannerF,
                     std::string interstitialUnit)
    : Android_BannerH(std::move(bannerH)),
      Android_BannerF(std::move(bannerF)),
      Android_Interstitial(std::move(interstitialUnit)),
      _service(service) {
    _service.initialize({});
    RequestBanner();
    LoadInterstitialAd();
    // Must come last: RequestBanner returns early once instance is set, so setting it sooner would
    // leave the application without banners.
    instance = this;
}

AdManager::~AdManager() {
    // Clears the pointer only if it still refers to this object, so that destroying one manager
    // does not unregister another.
    if (instance == this) {
        instance = nullptr;
    }
}

void AdManager::RequestBanner() {
    // While a manager is registered its banners are taken as present and are not created twice. To
    // take them off the screen for a time use showBanner, since a call here does not bring back
    // destroyed banners.
    if (instance) {
        log::debug("_______バナーインスタンスの生成しない_______");
        return;
    }
    log::debug("______________バナーインスタンスの生成する______________");
    destroyBanner();
    bannerViewH = _service.createBanner(Android_BannerH, BannerPosition::Top);
    bannerViewF = _service.createBanner(Android_BannerF, BannerPosition::Bottom);
    _service.loadBanner(bannerViewH, AdRequest{"sorvane-bannerr-H"});
    _service.loadBanner(bannerViewF, AdRequest{"sorvane-bannerr-F"});
}

void AdManager::destroyBanner() {
    _service.destroyBanner(bannerViewH);
    _service.destroyBanner(bannerViewF);
}

void AdManager::showBanner(bool shown) {
    _service.setBannersShown(shown);
}

void AdManager::LoadInterstitialAd() {
    // The previous ad is destroyed before the new request, so at most one is held, and ShowAd
    // finds none until the load completes.
    if (interstitial) {
        interstitial->destroy();
        interstitial.reset();
    }
    _service.loadInterstitial(
        Android_Interstitial, AdRequest{kInterstitialKeyword},
        [this](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
            // A missing ad counts as a failure even without an error. Nothing is retried here:
            // interstitial stays empty until LoadInterstitialAd is called again.
            if (error || !ad) {
                log::debug("interstitial ad failed to load an ad with error : ",
                           error ? error->message : std::string("no ad"));
                return;
            }
            log::debug("Interstitial ad loaded with response : ", ad->responseInfo());
            interstitial = ad;
            ad->events.onPaid = [](long long value, const std::string& currency) {
                log::debug("Interstitial ad paid ", value, " ", currency, ".");
            };
            ad->events.onImpressionRecorded = [] {
                log::debug("Interstitial ad recorded an impression.");
            };
            ad->events.onClicked = [] { log::debug("Interstitial ad was clicked."); };
            ad->events.onFullScreenContentOpened = [] {
                log::debug("Interstitial ad full screen content opened.");
            };
            ad->events.onFullScreenContentClosed = [this] {
                log::debug("Interstitial ad full screen content closed.");
                LoadInterstitialAd();
            };
            // An ad that could not open is replaced just like one that was closed, so a single
            // failure does not end the supply.
            ad->events.onFullScreenContentFailed = [this](const AdError& failure) {
                log::debug("Interstitial ad failed to open full screen content with error : ",
                           failure.message);
                LoadInterstitialAd();
            };
        });
}

void AdManager::ShowAd() {
    // Two conditions: an ad has been loaded, and it can still be shown. Otherwise the call only
    // logs, and the caller gets no sign that no ad appeared.
    if (!interstitial || !interstitial->canShowAd()) {
        log::error("Interstitial ad is not ready yet.");
        return;
    }
    log::debug("Showing interstitial ad.");
    interstitial->show();
}

}  // namespace lumora::game
