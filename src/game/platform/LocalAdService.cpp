/*
 * Simulates an advertising service inside the overlay scene, with the fill mode deciding whether
 * requests succeed. Banners are created hidden under one shared holder and appear when their load
 * timer fires. Full-screen ads arrive through a load callback; FullScreenAd::show() then passes
 * them to present(), which builds the sheet, reports the events and, for rewarded ads, runs the
 * countdown. Handlers must be set on the ad before show(), because present() works on a copy of
 * them. Timers capture the service itself, so it has to outlive pending loads.
 */
#include "platform/LocalAdService.h"

#include <utility>

#include "base/Log.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Node.h"
#include "ui/Widgets.h"

namespace lumora::game {
namespace {

constexpr float kBannerHeight = 84.0f;
constexpr double kLoadDelay = 0.3;
constexpr int kRewardCountdown = 5;

// Keeps the banners against the top and bottom edges whatever the window's shape.
class BannerAnchor : public engine::Component {
  public:
    // Positions are measured from the parent's centre with y upwards: for a parent 960 high, the
    // banners sit at 438 and -438, half a banner inside each edge. The top one is recognised by
    // its node name, so that name must match the one createBanner() gives; any other child goes to
    // the bottom.
    void update(float) override {
        const float half = node().parent()->size.y * 0.5f;
        for (std::size_t i = 0; i < node().childCount(); ++i) {
            engine::Node& banner = node().child(i);
            const bool top = banner.name() == "imgBannerTop";
            banner.position = {0.0f,
                               top ? half - kBannerHeight * 0.5f : -half + kBannerHeight * 0.5f};
        }
        node().size = node().parent()->size;
    }
};

}  // namespace

FullScreenAd::FullScreenAd(LocalAdService& service, bool rewarded, std::string responseInfo)
    : _service(service), _rewarded(rewarded), _responseInfo(std::move(responseInfo)) {}

void FullScreenAd::show(std::function<void(const std::string&, int)> onReward) {
    if (!canShowAd()) {
        return;
    }
    // Set before presenting, so an ad can be shown only once even if it then fails to open.
    // Further calls return silently, without a failure event.
    _shown = true;
    _service.present(*this, _rewarded, std::move(onReward));
}

LocalAdService::LocalAdService(engine::Scene& overlay, engine::Resources& resources,
                               AdFillMode mode)
    : _overlay(overlay), _resources(resources), _mode(mode) {}

void LocalAdService::initialize(std::function<void()> onComplete) {
    if (onComplete) {
        // Completion goes through the overlay's timers, like the answers to loads, instead of
        // being called directly from here.
        _overlay.timers().after(0.0, std::move(onComplete));
    }
}

engine::NodeRef LocalAdService::createBanner(const std::string& unitId, BannerPosition position) {
    // The holder is made with the first banner and reused afterwards. It carries the BannerAnchor
    // that positions the banners, which is why they are created without a position of their own.
    engine::Node* holder = _overlay.root().findChild("objBanners");
    if (!holder) {
        holder = &ui::group(_overlay.root(), "objBanners", {}, _overlay.root().size);
        holder->addComponent<BannerAnchor>();
    }
    const bool top = position == BannerPosition::Top;
    engine::Node& banner =
        ui::button(*holder, top ? "imgBannerTop" : "imgBannerBottom",
                   _resources.sprite(top ? "Images/Ads/BannerTop" : "Images/Ads/BannerBottom"), {},
                   {540.0f, kBannerHeight});
    // Stays hidden until loadBanner() succeeds.
    banner.setActive(false);
    banner.blocksInput = true;
    // Keys never land on an advertisement by accident.
    banner.getComponent<engine::Button>()->focusable = false;
    banner.getComponent<engine::Button>()->onClick = [unitId] {
        log::debug("banner clicked: ", unitId);
    };
    return banner.ref();
}

void LocalAdService::loadBanner(const engine::NodeRef& banner, const AdRequest&) {
    // Only NoFill stops a banner. FailToOpen concerns full-screen ads, so banners load normally in
    // that mode. A failure is just logged, as there is no callback to tell the caller.
    if (_mode == AdFillMode::NoFill) {
        log::debug("banner failed to load: no fill");
        return;
    }
    // The banner may be destroyed during the delay, so the timer keeps a reference and looks the
    // node up again when it fires.
    _overlay.timers().after(kLoadDelay, [banner] {
        if (engine::Node* node = banner.get()) {
            node->setActive(true);
        }
    });
}

void LocalAdService::destroyBanner(const engine::NodeRef& banner) {
    if (engine::Node* node = banner.get()) {
        node->destroy();
    }
}

void LocalAdService::setBannersShown(bool shown) {
    // Switching the holder leaves each banner's own active flag alone, so a banner that has not
    // loaded stays hidden when the holder returns. Before the first createBanner() there is no
    // holder, and the request is not remembered.
    if (engine::Node* holder = _overlay.root().findChild("objBanners")) {
        holder->setActive(shown);
    }
}

void LocalAdService::loadInterstitial(const std::string& unitId, const AdRequest&,
                                      AdLoadCallback done) {
    load(false, unitId, std::move(done));
}

void LocalAdService::loadRewarded(const std::string& unitId, const AdRequest&,
                                  AdLoadCallback done) {
    load(true, unitId, std::move(done));
}

void LocalAdService::load(bool rewarded, const std::string& unitId, AdLoadCallback done) {
    // Numbers follow the order of requests and also count those that end without an ad.
    const int number = ++_loads;
    _overlay.timers().after(kLoadDelay, [this, rewarded, unitId, number, done = std::move(done)] {
        // The mode is read when the timer fires. FailToOpen still delivers an ad here and fails
        // later, in present(). `done` is called without a check, so callers must pass a real
        // function.
        if (_mode == AdFillMode::NoFill) {
            done(nullptr, AdError{"No fill."});
            return;
        }
        done(std::make_shared<FullScreenAd>(
                 *this, rewarded, "local house ad #" + std::to_string(number) + " for " + unitId),
             std::nullopt);
    });
}

void LocalAdService::present(FullScreenAd& ad, bool rewarded,
                             std::function<void(const std::string&, int)> onReward) {
    // The close button and the failure timer keep this copy, so they do not depend on the ad
    // object still existing. Handlers assigned after show() have no effect on this showing.
    FullScreenAdEvents events = ad.events;
    if (_mode == AdFillMode::FailToOpen) {
        // No sheet is built and onReward is dropped; the failure event is the only outcome.
        _overlay.timers().after(0.0, [events] {
            if (events.onFullScreenContentFailed) {
                events.onFullScreenContentFailed(AdError{"The ad could not be opened."});
            }
        });
        return;
    }
    engine::Node& root = _overlay.root();
    engine::Node& sheet =
        ui::group(root, rewarded ? "objRewardedAd" : "objInterstitialAd", {}, root.size);
    ui::blocker(sheet, "imgAdBackdrop", {0.02f, 0.02f, 0.06f, 0.92f}, {540.0f, 2400.0f});
    ui::image(sheet, "imgAd",
              _resources.sprite(rewarded ? "Images/Ads/Video" : "Images/Ads/Interstitial"),
              {0.0f, 10.0f}, {432.0f, 648.0f});
    ui::text(sheet, "txtAdNotice", rewarded ? "動画広告" : "広告", {0.0f, 360.0f}, {400.0f, 40.0f},
             {.fontSize = 24.0f, .outline = true});
    engine::Node& close =
        ui::button(sheet, rewarded ? "btnRewardedClose" : "btnInterstitialClose",
                   _resources.sprite("Images/Dialog/Close"), {190.0f, 350.0f}, {64.0f, 64.0f});
    const engine::NodeRef sheetRef = sheet.ref();
    // The sheet is removed before the closed event is reported, so the handler runs after the ad
    // has been told to go. On a rewarded ad this also removes the countdown label, which forfeits
    // a reward not yet earned.
    close.getComponent<engine::Button>()->onClick = [sheetRef, events] {
        if (engine::Node* node = sheetRef.get()) {
            node->destroy();
        }
        if (events.onFullScreenContentClosed) {
            events.onFullScreenContentClosed();
        }
    };
    // Opened, impression and paid are reported in this order before show() returns, and before the
    // countdown of a rewarded ad is scheduled.
    if (events.onFullScreenContentOpened) {
        events.onFullScreenContentOpened();
    }
    if (events.onImpressionRecorded) {
        events.onImpressionRecorded();
    }
    if (events.onPaid) {
        events.onPaid(0, "JPY");
    }
    if (!rewarded) {
        return;
    }
    engine::Node& countdown = ui::text(sheet, "txtAdCountdown", "", {0.0f, -360.0f},
                                       {400.0f, 40.0f}, {.fontSize = 26.0f, .outline = true});
    const engine::NodeRef countdownRef = countdown.ref();
    // All six steps are scheduled at once: left = 5 fires after 0 seconds, left = 4 after 1, and
    // left = 0 after 5.
    for (int left = kRewardCountdown; left >= 0; --left) {
        _overlay.timers().after(
            kRewardCountdown - left,
            [countdownRef, left, onReward] {
                // A missing label means the sheet was closed early, so neither the text nor the
                // reward follows.
                engine::Node* label = countdownRef.get();
                if (!label) {
                    return;
                }
                label->setText(left > 0 ? "あと " + std::to_string(left) + " 秒"
                                        : "報酬を獲得しました");
                // Only the last step pays, so the reward comes at most once per showing. The sheet
                // stays up until the player closes it.
                if (left == 0 && onReward) {
                    onReward("coins", 1);
                }
            },
            countdownRef);
    }
}

}  // namespace lumora::game
