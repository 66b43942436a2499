#include "GameApp.h"

#include <SDL.h>

#include <cstdio>
#include <memory>

#include "GameConfig.h"
#include "dbaccess/DatabaseError.h"
#include "dbaccess/DatabaseFolders.h"
#include "dbaccess/DatabaseUpgrade.h"
#include "dbaccess/SharedConnection.h"
#include "dbaccess/SqliteDatabase.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "global/AdManager.h"
#include "global/AnalyticsManager.h"
#include "global/AudioManager.h"
#include "global/GlobalData.h"
#include "global/MovieAdManager.h"
#include "global/ProgressManager.h"
#include "log/Log.h"
#include "main/MainScene.h"
#include "main/MainSceneManager.h"
#include "other/KaisekiController.h"
#include "other/MiddleScene.h"
#include "platform/DesktopShare.h"
#include "title/TitleScene.h"
#include "util/AchievementCheckUtil.h"
#include "util/CommonUtil.h"
#include "util/GameRandom.h"
#include "util/LocalClock.h"
#include "util/SpriteCache.h"

namespace lumora::game {
namespace {

// Runs the long-lived services' per-frame work.
class ServiceTicker : public engine::Component {
  public:
    void update(float dt) override {
        if (AudioManager::Exists()) {
            AudioManager::Instance()->update(dt);
        }
    }
};

// What the services are built from; lives as long as the application.
struct ServiceHost {
    engine::App& app;
    AdFillMode ads;
    std::unique_ptr<LocalAdService> adService;
    std::unique_ptr<DesktopShare> share;
};

// The long-lived services come with the first scene; a scene loaded later
// finds them in place (the first instance wins).
void ensureServices(ServiceHost& host) {
    engine::App& app = host.app;
    if (!GlobalData::Exists()) {
        GlobalData::Adopt(std::make_unique<GlobalData>());
        // Save stamps and completion dates follow the application's clock,
        // which headless runs may pin.
        setLocalClock([&app] {
            const engine::LocalTime now = app.platform().localNow();
            return LocalDateTime{now.year, now.month, now.day, now.hour, now.minute, now.second};
        });
    }
    if (!SpriteCache::Exists()) {
        SpriteCache::Adopt(std::make_unique<SpriteCache>(app.resources()));
    }
    if (!AudioManager::Exists()) {
        AudioManager::Adopt(std::make_unique<AudioManager>(app.audio(), app.preferences(),
                                                           app.timers(), app.config().assetDir));
        app.persistent().root().createChild("ObjServices").addComponent<ServiceTicker>();
    }
    if (!AchievementCheckUtil::Exists()) {
        AchievementCheckUtil::Adopt(std::make_unique<AchievementCheckUtil>());
    }
    if (!host.adService) {
        host.adService =
            std::make_unique<LocalAdService>(app.persistent(), app.resources(), host.ads);
        host.share = std::make_unique<DesktopShare>(
            app, app.config().headless
                     ? app.platform().dataFolder() / "Pictures"
                     : DesktopShare::defaultPicturesFolder(app.platform().dataFolder()));
    }
    if (!CommonUtil::Exists()) {
        CommonUtil& util = CommonUtil::Adopt(std::make_unique<CommonUtil>());
        util.setScreenSizeProvider([&app] {
            return std::pair{app.screen().pixelWidth(), app.screen().pixelHeight()};
        });
        util.setStoreAddresses(config::storeAddresses());
        CommonUtil::PlatformServices services;
        services.dataFolder = app.platform().dataFolder();
        services.captureScreen = [&app](const std::filesystem::path& file) {
            return app.captureScreen(file);
        };
        services.share = [&host](const std::string& text, const std::string& link,
                                 const std::filesystem::path& image) {
            host.share->share(text, link, image);
        };
        services.openUrl = [&app](const std::string& url) {
            if (app.config().headless) {
                log::debug("store page (not opened headless): ", url);
                return true;
            }
            return app.platform().openUrl(url);
        };
        services.placeOverlay = [&app](const std::string& templateName,
                                       const std::string& parentName, bool atOrigin) {
            engine::Node* parent = app.find(parentName);
            if (!parent) {
                log::error("no scene object named ", parentName, " for ", templateName);
                return;
            }
            engine::Node& overlay = app.instantiate(templateName, *parent);
            if (atOrigin) {
                overlay.position = {};
            }
        };
        services.destroyBanners = [] {
            if (AdManager::Exists()) {
                AdManager::Instance()->destroyBanner();
            }
        };
        util.setPlatformServices(std::move(services));
    }
    if (!AdManager::Exists()) {
        AdManager::Adopt(std::make_unique<AdManager>(*host.adService, config::kBannerTopUnit,
                                                     config::kBannerBottomUnit,
                                                     config::kInterstitialUnit));
    }
    if (!MovieAdManager::Exists()) {
        MovieAdManager::Adopt(
            std::make_unique<MovieAdManager>(*host.adService, config::kRewardedUnit));
    }
    if (!AnalyticsManager::Exists()) {
        AnalyticsManager::Adopt(std::make_unique<AnalyticsManager>(app.platform().dataFolder()));
    }
}

// A play still running when the application ends or is sent away is saved,
// so closing the window never throws games away.
void savePlayInProgress(engine::App& app) {
    engine::Node* manager = app.find("ObjMainManager");
    if (auto* main = manager ? manager->getComponent<MainSceneManager>() : nullptr) {
        main->onApplicationLeaving();
    }
}

void releaseServices() {
    AnalyticsManager::Release();
    MovieAdManager::Release();
    AdManager::Release();
    CommonUtil::Release();
    AchievementCheckUtil::Release();
    AudioManager::Release();
    SpriteCache::Release();
    GlobalData::Release();
}

}  // namespace

int runGame(const GameOptions& options) {
    const auto dataFolder = engine::resolveDataFolder(options.dataDir);
    if (!dataFolder) {
        return 1;
    }
    setDatabaseFolders({*dataFolder, options.assetDir});
    // Without its database the game cannot start; say where it was looked for.
    if (!SqliteDatabase::open(GlobalData::DB_NAME).usable()) {
        std::fprintf(stderr,
                     "lumora: the game's database is missing: neither %s nor the packaged copy %s "
                     "exists (is --asset-dir right?)\n",
                     (*dataFolder / GlobalData::DB_NAME).c_str(),
                     (options.assetDir / GlobalData::DB_NAME).c_str());
        return 1;
    }
    // A file of an older release gains this release's tables and master rows
    // before anything reads it.
    const DatabaseUpgradeReport upgrade =
        upgradeDatabase(*dataFolder / GlobalData::DB_NAME, options.assetDir / GlobalData::DB_NAME);
    if (upgrade.outcome == DatabaseUpgradeReport::OUTCOME::FAILED) {
        std::fprintf(stderr,
                     "lumora: the saved data could not be brought up to this version (%s); it "
                     "was left as it was\n",
                     upgrade.reason.c_str());
        return 1;
    }
    log::setSink([](log::Level level, std::string_view line) {
        level == log::Level::Error ? engine::log::errorLine(line) : engine::log::infoLine(line);
    });
    // A fixed seed is for tests and scripted runs; every other launch draws
    // its own games.
    gameRandom().seed(options.seed ? *options.seed : entropySeed());

    engine::AppConfig config;
    config.headless = options.headless;
    config.screenWidth = options.screenWidth;
    config.screenHeight = options.screenHeight;
    config.dataDir = *dataFolder;
    config.assetDir = options.assetDir;
    config.scriptPath = options.scriptPath;
    config.clearColor = {0.02f, 0.02f, 0.05f, 1.0f};
    int status = 1;
    {
        engine::App app(config);
        ServiceHost host{app, options.ads, nullptr, nullptr};
        const auto scene = [&host](void (*build)(engine::Scene&)) {
            return [&host, build](engine::Scene& s) {
                ensureServices(host);
                build(s);
            };
        };
        app.registerScene("TitleScene", scene(buildTitleScene));
        app.registerScene("MiddleScene", scene(buildMiddleScene));
        app.registerScene("MainScene", scene(buildMainScene));
        app.registerTemplate(ProgressManager::TEMPLATE_NAME, ProgressManager::makeTemplate);
        app.registerTemplate(KaisekiController::TEMPLATE_NAME, KaisekiController::makeTemplate);
        app.setFirstScene("TitleScene");
        app.hooks().onQuit = [&app] { savePlayInProgress(app); };
        app.hooks().onWillEnterBackground = [&app] { savePlayInProgress(app); };
        try {
            if (app.start()) {
                app.input().bindKey(SDLK_SPACE, "btnStart");
                while (app.isRunning()) {
                    app.frame();
                }
            }
            status = app.exitStatus();
        } catch (const DatabaseError& error) {
            engine::log::error("LUMORA cannot use its database: ", error.what(),
                               ". The file was left as it is.");
            status = 1;
        }
        releaseServices();
    }
    SharedConnection::close();
    log::setSink({});
    setLocalClock({});
    return status;
}

}  // namespace lumora::game
