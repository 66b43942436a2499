/*
 * Keeps one rewarded video loaded ahead of its showing and reports how it ended through two flags
 * in the shared global data. The constructor requests the first video, and closing one or failing
 * to open it requests the next, so loading and showing alternate through the callbacks. Those
 * callbacks capture the manager itself, so it must still exist when the service runs them.
 */
#include "services/MovieAdManager.h"

#include <utility>

#include "base/Log.h"

namespace lumora::game {

MovieAdManager::MovieAdManager(LocalAdService& service, GlobalData& global, std::string movieUnit)
    : Android_MovieAd(std::move(movieUnit)), _service(service), _global(global) {
    // Has to be set before LoadRewardedAd, which passes adUnitId to the service.
    adUnitId = Android_MovieAd;
    _service.initialize({});
    LoadRewardedAd();
    instance = this;
}

MovieAdManager::~MovieAdManager() {
    // Only the manager currently registered clears the pointer; if another has been constructed
    // since, that one stays registered.
    if (instance == this) {
        instance = nullptr;
    }
}

void MovieAdManager::LoadRewardedAd() {
    if (rewardedAd) {
        rewardedAd->destroy();
        rewardedAd.reset();
    }
    log::debug("Loading the rewarded ad.");
    _service.loadRewarded(
        adUnitId, AdRequest{},
        [this](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
            // A failed load stores nothing and is not retried here. The next ShowRewardedAd call
            // finds no video ready and asks again.
            if (error || !ad) {
                log::debug("Rewarded ad failed to load an ad with error : ",
                           error ? error->message : std::string("no ad"));
                return;
            }
            log::debug("Rewarded ad loaded with response : ", ad->responseInfo());
            rewardedAd = ad;
            ad->events.onPaid = [](long long value, const std::string& currency) {
                log::debug("Rewarded ad paid ", value, " ", currency, ".");
            };
            ad->events.onImpressionRecorded = [] {
                log::debug("Rewarded ad recorded an impression.");
            };
            ad->events.onClicked = [] { log::debug("Rewarded ad was clicked."); };
            ad->events.onFullScreenContentOpened = [] {
                log::debug("Rewarded ad full screen content opened.");
            };
            ad->events.onFullScreenContentClosed = [this] {
                log::debug("Rewarded ad full screen content closed.");
                _global.compMovieAd = true;
                _global.failedMovieAd = false;
                LoadRewardedAd();
            };
            // Unlike the closing path, this one also resets viewMovieAdType to NONE. Both write
            // the two flags as a pair, so exactly one of them is true afterwards.
            ad->events.onFullScreenContentFailed = [this](const AdError& failure) {
                _global.viewMovieAdType = GlobalData::MOVIE_AD_TYPE::NONE;
                log::debug("Rewarded ad failed to open full screen content with error : ",
                           failure.message);
                _global.compMovieAd = false;
                _global.failedMovieAd = true;
                LoadRewardedAd();
            };
        });
}

void MovieAdManager::ShowRewardedAd() {
    // Without a ready video this call only starts a load and leaves the outcome flags untouched;
    // the video is not shown when it arrives, so the caller has to ask again.
    if (!checkStandby()) {
        LoadRewardedAd();
        return;
    }
    rewardedAd->show([](const std::string& type, int amount) {
        log::debug("Rewarded ad rewarded the user. Type: ", type, ", amount: ", amount, ".");
    });
}

bool MovieAdManager::checkStandby() const {
    return rewardedAd && rewardedAd->canShowAd();
}

}  // namespace lumora::game
