#include "GameApp.h"

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "ServiceContext.h"
#include "base/AssetList.h"
#include "base/DataFolder.h"
#include "base/GameRandom.h"
#include "base/LocalClock.h"
#include "base/Log.h"
#include "dbaccess/DatabaseError.h"
#include "dbaccess/DatabaseFolders.h"
#include "dbaccess/DatabaseStartup.h"
#include "dbaccess/DatabaseUpgrade.h"
#include "dbaccess/LastGoodCopy.h"
#include "dbaccess/SchemaCheck.h"
#include "dbaccess/SharedConnection.h"
#include "engine/App.h"
#include "engine/BrowserPage.h"
#include "engine/CrashReport.h"
#include "engine/PicturePrefetch.h"
#include "engine/Platform.h"
#include "engine/SdlLog.h"
#include "global/GlobalData.h"
#include "other/MiddleScene.h"
#include "play/MainScene.h"
#include "play/MainSceneManager.h"
#include "services/AudioManager.h"
#include "title/TitleScene.h"
#include "title/TitleTapManager.h"
#include "ui/ActionControls.h"

namespace lumora::game {
namespace {

// A moment as part of a file name: 20270102-121500.
std::string fileStamp(const LocalDateTime& at) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", at.year, at.month, at.day,
                  at.hour, at.minute, at.second);
    return text;
}

// A play still running when the application ends or is sent away is saved,
// so closing the window never throws games away.
void savePlayInProgress(engine::App& app) {
    engine::Node* manager = app.find("ObjMainManager");
    if (auto* main = manager ? manager->getComponent<MainSceneManager>() : nullptr) {
        main->onApplicationLeaving();
    }
}

// A desktop game has no other way out from full screen: Escape at the title
// with nothing open asks whether to quit. A page and a phone leave the game
// their own way and keep it running.
void offerQuitAtTitle(engine::App& app) {
#if !defined(__ANDROID__) && !defined(__IPHONEOS__)
    if (engine::inBrowserPage()) {
        return;
    }
    app.input().onUnclaimed = [&app](engine::Action action) {
        engine::Node* manager = app.find("ObjTitleManager");
        auto* taps = manager ? manager->getComponent<TitleTapManager>() : nullptr;
        if (action == engine::Action::BACK && taps != nullptr) {
            taps->askToQuit();
        }
    };
#else
    (void)app;
#endif
}

// The application and its services, until close().
struct GameSession {
    GameSession(const engine::AppConfig& config, AdFillMode ads)
        : app(std::make_unique<engine::App>(config)),
          context(std::make_unique<ServiceContext>(*app, ads)) {}

    // Runs a step of the application; a database that fails ends the game.
    template <typename Step>
    bool step(const Step& run) {
        try {
            return run();
        } catch (const DatabaseError& error) {
            log::error("LUMORA cannot use its database: ", error.what(),
                       ". The file was left as it is.");
            failed = true;
            return false;
        }
    }

    void close() {
        status = failed ? 1 : app->exitStatus();
        context.reset();
        app.reset();
        SharedConnection::close();
        log::closeFile();
        log::setConsole({});
        log::setConsoleLevel(log::Level::Info);
    }

    // In a page, a save that landed in this frame is copied into IndexedDB
    // before the next: the browser may be killed without a page hide.
    void keepSavesInPage() {
        const std::uint64_t commits = SharedConnection::commitCount();
        if (commits != keptCommits) {
            keptCommits = commits;
            engine::keepDataFolderInPage();
        }
    }

    std::unique_ptr<engine::App> app;
    std::unique_ptr<ServiceContext> context;
    std::uint64_t keptCommits = SharedConnection::commitCount();
    bool failed = false;
    int status = 0;
};

}  // namespace

int runGame(const GameOptions& options) {
    if (const std::string missing = engine::missingDisplay();
        !options.headless && !missing.empty()) {
        std::fprintf(stderr,
                     "lumora: %s; start it from a desktop session, or with --headless for a run "
                     "without a window\n",
                     missing.c_str());
        return 1;
    }
    const std::filesystem::path dataFolder =
        dataFolderPath(options.dataDir, engine::preferencePath);
    if (!makeDataFolder(dataFolder)) {
        return 1;
    }
    setDatabaseFolders({dataFolder, options.assetDir});
    // The title's two large pictures take longer to decode than anything
    // else its first frame needs: they decode while the saved data is
    // checked and the window opens.
    auto prefetch = std::make_shared<engine::PicturePrefetch>(
        options.assetDir, std::vector<std::string>{"Images/Title/Background", "Images/Title/Logo"});
    // A page's data folder reaches IndexedDB as copies of whole files.
    if (engine::inBrowserPage()) {
        SharedConnection::setJournal(SharedConnection::JOURNAL::ROLLBACK);
    }
    // --verbose adds the debug lines to the console and to the log file.
    engine::routeLogToSdl();
    const log::Level level = options.verbose ? log::Level::Debug : log::Level::Info;
    log::setConsoleLevel(level);
    log::setFileLevel(level);
    engine::installCrashReport(dataFolder / log::kFileName);
    const std::filesystem::path working = dataFolder / GlobalData::DB_NAME;
    const std::filesystem::path packaged = options.assetDir / GlobalData::DB_NAME;
    // Before anything opens or writes the saved data: a damaged file is
    // found here and replaced by its last good copy, or the game stops.
    const DatabaseStartupReport startup =
        prepareWorkingDatabase(working, packaged, fileStamp(localNow()));
    if (!startup.usable) {
        std::fprintf(stderr, "lumora: %s\n", startup.message.c_str());
        return 1;
    }
    // A file of an older release gains this release's tables and master rows
    // before anything reads it.
    const DatabaseUpgradeReport upgrade = upgradeDatabase(working, packaged);
    if (upgrade.outcome == DatabaseUpgradeReport::OUTCOME::FAILED) {
        std::fprintf(stderr,
                     "lumora: the saved data at %s is damaged or is not a LUMORA save (%s); it "
                     "was left as it was\n",
                     working.c_str(), upgrade.reason.c_str());
        return 1;
    }
    // Checked after the upgrade, against this release's schema: a file that
    // lacks what the game reads stops here, before anything is written.
    if (const SchemaCheckReport schema = checkDatabaseSchema(working, packaged); !schema.passed()) {
        std::fprintf(stderr, "lumora: %s\n", schema.message(working).c_str());
        return 1;
    }
    // Every picture and sound the asset tool made, before play: a missing or
    // damaged one would otherwise show as a placeholder box or silence.
    // A page's later package brings the rest of its files after start.
    const MISSING_ASSET missing =
        engine::inBrowserPage() ? MISSING_ASSET::MAY_ARRIVE : MISSING_ASSET::REFUSED;
    if (const std::vector<AssetProblem> problems = checkAssets(options.assetDir, missing);
        !problems.empty()) {
        constexpr std::size_t kNamed = 5;
        for (std::size_t i = 0; i < problems.size() && i < kNamed; ++i) {
            std::fprintf(stderr, "lumora: %s %s\n", problems[i].file.c_str(),
                         problems[i].reason.c_str());
        }
        std::fprintf(stderr,
                     "lumora: the game's assets in %s are missing or damaged (%zu problems); "
                     "reinstall the game or check --asset-dir\n",
                     options.assetDir.c_str(), problems.size());
        return 1;
    }
    // The state to go back to if the file is damaged later: kept after each
    // settlement, after an upgrade, and from the first sound start on.
    std::error_code noCopy;
    if (upgrade.outcome == DatabaseUpgradeReport::OUTCOME::UPGRADED ||
        !std::filesystem::exists(lastGoodPath(working), noCopy)) {
        keepLastGoodCopy(working);
    }
    // Only now that the saved data is known to be sound is anything else
    // written beside it.
    log::openFile(dataFolder / log::kFileName);
    if (startup.restored) {
        log::warn("the saved data at ", working.string(), " was damaged (", startup.damage,
                  "); it is kept as ", startup.damagedCopy.string(),
                  " and the last good copy was put in its place");
    }
    // A fixed seed is for tests and scripted runs; every other launch draws
    // its own games.
    gameRandom().seed(options.seed ? *options.seed : entropySeed());
    log::info("assets from ", options.assetDir.string());

    engine::AppConfig config;
    config.headless = options.headless;
    config.screenWidth = options.screenWidth;
    config.screenHeight = options.screenHeight;
    config.dataDir = dataFolder;
    config.assetDir = options.assetDir;
    config.scriptPath = options.scriptPath;
    config.dumpFile = options.dumpFile;
    config.clearColor = {0.02f, 0.02f, 0.05f, 1.0f};
    config.backdropPicture = "Images/Backdrop";
    config.windowIcon = "Images/Icon/256";
    config.prefetch = std::move(prefetch);
    // Where the system finds no Japanese font (or has no font lookup, as in
    // the browser), the assets bring one.
    if (const auto font = options.assetDir / "Fonts" / "text.ttf"; std::filesystem::exists(font)) {
        config.fontFile = font;
    }
    // On the heap: in a web page the frames run after this function returns.
    const auto session = std::make_shared<GameSession>(config, options.ads);
    engine::App& app = *session->app;
    ServiceContext& context = *session->context;
    const auto scene = [&context](void (*build)(engine::Scene&, Services&)) {
        return [&context, build](engine::Scene& s) { build(s, context.services()); };
    };
    app.registerScene("TitleScene", scene(buildTitleScene));
    app.registerScene("MiddleScene", scene(buildMiddleScene));
    app.registerScene("MainScene", scene(buildMainScene));
    app.setFirstScene("TitleScene");
    app.hooks().onStarted = [&context, restored = startup.restored,
                             kept = startup.damagedCopy.filename().string()] {
        if (!context.open()) {
            return false;
        }
        if (restored) {
            context.services().global.restoredDamagedFile = kept;
        }
        return true;
    };
    app.hooks().onQuit = [&app] { savePlayInProgress(app); };
    app.hooks().onWillEnterBackground = [&app] { savePlayInProgress(app); };
    app.hooks().onAssetsArrived = [&context] { context.services().audio.loadArrivedClips(); };
    if (!session->step([&app] {
            if (!app.start()) {
                return false;
            }
            ui::bindActions(app.input());
            offerQuitAtTitle(app);
            return true;
        })) {
        session->close();
        return session->status;
    }
    engine::runFrameLoop(
        [session] {
            return session->step([&session] {
                session->app->frame();
                session->keepSavesInPage();
                return session->app->isRunning();
            });
        },
        [session] { session->close(); });
    // In a page the loop has only begun and the status is still 0.
    return session->status;
}

}  // namespace lumora::game
