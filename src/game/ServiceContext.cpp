/*
 * Builds the long-lived services in the order they depend on each other and hands them out as one
 * Services bundle. The constructor only registers overlay templates, whose factories call
 * services() when they run; open() then runs build() and turns an exception into false. Each
 * service is given to its class's static Adopt, and the destructor releases them. Two small
 * components on a persistent node drive the sound work and the banner layout.
 */
#include "ServiceContext.h"

#include <exception>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "GameConfig.h"
#include "engine/Component.h"
#include "engine/Node.h"
#include "global/GlobalData.h"
#include "other/KaisekiController.h"
#include "platform/DesktopShare.h"
#include "platform/UserFolders.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"
#include "services/AudioManager.h"
#include "services/CommonUtil.h"
#include "services/MovieAdManager.h"
#include "services/ProgressManager.h"
#include "ui/SpriteCache.h"
#include "util/AchievementCheckUtil.h"

namespace lumora::game {
namespace {

// Runs the sound service's per-frame work (the music fade).
class ServiceTicker : public engine::Component {
  public:
    explicit ServiceTicker(AudioManager& audio) : _audio(audio) {}
    void update(float dt) override { _audio.update(dt); }

  private:
    AudioManager& _audio;
};

// A window can change shape at any moment (a resize, full screen): the
// banners, and the title events they go with, follow the layout each time.
class BannerFit : public engine::Component {
  public:
    BannerFit(CommonUtil& common, GlobalData& global) : _common(common), _global(global) {}
    void start() override { fit(app().screen()); }
    void onScreenResized(const engine::Screen& screen) override { fit(screen); }

  private:
    void fit(const engine::Screen& screen) {
        // adHidden is the opposite of what fitBanners() returns, and it is overwritten at the
        // start and on every resize.
        _global.adHidden = !_common.fitBanners(
            CommonUtil::getScreenAspectRatio(screen.pixelWidth(), screen.pixelHeight()));
    }

    CommonUtil& _common;
    GlobalData& _global;
};

}  // namespace

ServiceContext::ServiceContext(engine::App& app, AdFillMode ads) : _app(app), _ads(ads) {
    // The overlays the services place; built from the services like any scene.
    app.registerTemplate(ProgressManager::TEMPLATE_NAME,
                         [this] { return ProgressManager::makeTemplate(services().sprites); });
    app.registerTemplate(KaisekiController::TEMPLATE_NAME,
                         [this] { return KaisekiController::makeTemplate(services()); });
}

// MovieAdManager goes before the GlobalData it was built with. _adService and _share are members,
// so they are destroyed after this body and outlive the services that were given them.
ServiceContext::~ServiceContext() {
    AnalyticsManager::Release();
    MovieAdManager::Release();
    AdManager::Release();
    CommonUtil::Release();
    AchievementCheckUtil::Release();
    AudioManager::Release();
    SpriteCache::Release();
    GlobalData::Release();
}

bool ServiceContext::open() {
    try {
        build();
        return true;
    } catch (const std::exception& error) {
        std::cerr << "LUMORA cannot start: a service could not be built: " << error.what() << '\n';
        return false;
    }
}

Services& ServiceContext::services() {
    // Filled by the last statement of build(), so a build that throws halfway still leaves the
    // services unavailable here.
    if (!_services) {
        throw std::logic_error("the services are used before the application built them");
    }
    return *_services;
}

void ServiceContext::build() {
    engine::App& app = _app;
    // Adopt returns a reference to the service, and the later constructors take these references,
    // so a service has to be built after the ones it uses.
    GlobalData& global = GlobalData::Adopt(std::make_unique<GlobalData>());
    SpriteCache& sprites = SpriteCache::Adopt(std::make_unique<SpriteCache>(app.resources()));
    AudioManager& audio = AudioManager::Adopt(std::make_unique<AudioManager>(
        app.audio(), app.preferences(), app.timers(), app.config().assetDir));
    engine::Node& servicesNode = app.persistent().root().createChild("ObjServices");
    servicesNode.addComponent<ServiceTicker>(audio);
    AchievementCheckUtil& achievements =
        AchievementCheckUtil::Adopt(std::make_unique<AchievementCheckUtil>());
    _adService = std::make_unique<LocalAdService>(app.persistent(), app.resources(), _ads);
    // A headless run gets a folder inside its data folder, so it does not write among the user's
    // own pictures.
    _share = std::make_unique<DesktopShare>(
        app, app.config().headless ? app.platform().dataFolder() / "Pictures"
                                   : userPicturesFolder(app.platform().dataFolder()));
    AdManager& adManager = AdManager::Adopt(std::make_unique<AdManager>(
        *_adService, config::kBannerTopUnit, config::kBannerBottomUnit, config::kInterstitialUnit));
    CommonUtil& common = CommonUtil::Adopt(
        std::make_unique<CommonUtil>(app, *_share, adManager, config::storeAddresses()));
    MovieAdManager& movieAds = MovieAdManager::Adopt(
        std::make_unique<MovieAdManager>(*_adService, global, config::kRewardedUnit));
    AnalyticsManager& analytics =
        AnalyticsManager::Adopt(std::make_unique<AnalyticsManager>(app.platform().dataFolder()));
    // Added only now because BannerFit needs CommonUtil, which in turn needs the ad manager.
    servicesNode.addComponent<BannerFit>(common, global);
    _services.emplace(
        Services{global, common, achievements, sprites, audio, adManager, movieAds, analytics});
}

}  // namespace lumora::game
