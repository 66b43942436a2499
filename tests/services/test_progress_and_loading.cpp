// The progress overlay's steps and timing, and the loading scene's fade, on
// the headless frame clock (exactly 1/60 s a frame).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ServiceContext.h"
#include "engine/App.h"
#include "global/GlobalData.h"
#include "other/MiddleScene.h"
#include "services/ProgressManager.h"
#include "ui/SpriteCache.h"

namespace lumora::game {
namespace {

namespace fs = std::filesystem;

class HeadlessApp : public ::testing::Test {
  protected:
    void SetUp() override {
        _folder = fs::temp_directory_path() / ("lumora-progress-" + std::to_string(::getpid()));
        engine::AppConfig config;
        config.headless = true;
        config.dataDir = _folder;
        config.assetDir = LUMORA_TEST_ASSET_DIR;
        app = std::make_unique<engine::App>(config);
        context = std::make_unique<ServiceContext>(*app, AdFillMode::Fill);
        app->hooks().onStarted = [this] { return context->open(); };
        app->registerScene("Host",
                           [](engine::Scene& scene) { scene.root().createChild("Canvas"); });
        app->registerScene("TitleScene",
                           [](engine::Scene& scene) { scene.root().createChild("objTitle"); });
        app->registerScene("MainScene",
                           [](engine::Scene& scene) { scene.root().createChild("objMain"); });
        app->registerScene("MiddleScene", [this](engine::Scene& scene) {
            buildMiddleScene(scene, context->services());
        });
        app->setFirstScene("Host");
        ASSERT_TRUE(app->start());
    }
    void TearDown() override {
        context.reset();
        app.reset();
        fs::remove_all(_folder);
    }

    fs::path _folder;
    std::unique_ptr<engine::App> app;
    std::unique_ptr<ServiceContext> context;
};

using ProgressOverlay = HeadlessApp;

struct OverlayRun {
    // The gauge picture of each frame, a repeat counted once.
    std::vector<const engine::Texture*> shown;
    // Frames from startProgress until the overlay is gone.
    int frames = 0;
    // Calls of the completion callback.
    int completions = 0;
};

OverlayRun runOverlay(engine::App& app, int wait) {
    engine::Node& overlay = app.instantiate(ProgressManager::TEMPLATE_NAME, *app.find("Canvas"));
    auto* progress = overlay.getComponent<ProgressManager>();
    progress->setParam(ProgressManager::CALLING_SCENE::NONE, 1, wait);
    OverlayRun run;
    progress->onComplete = [&run] { ++run.completions; };
    progress->startProgress();
    std::vector<const engine::Texture*>& shown = run.shown;
    int& frames = run.frames;
    while (app.find("ObjProgress") && frames < 600) {
        const engine::Texture* picture = app.find("imgProgress")->image->sprite.texture.get();
        if (shown.empty() || shown.back() != picture) {
            shown.push_back(picture);
        }
        app.frame();
        ++frames;
    }
    // Late timers would call back a second time.
    for (int i = 0; i < 30; ++i) {
        app.frame();
    }
    return run;
}

TEST_F(ProgressOverlay, StepsThroughTheGaugeForItsWaitThenCallsBackOnceAndGoes) {
    const SpriteCache& sprites = context->services().sprites;
    const struct {
        int wait;
        double seconds;
    } cases[] = {{0, 0.2}, {10, 0.7}, {14, 0.9}};
    for (const auto& c : cases) {
        const OverlayRun run = runOverlay(*app, c.wait);
        const auto& shown = run.shown;
        EXPECT_NEAR(run.frames / 60.0, c.seconds, 2.5 / 60.0) << c.wait;
        EXPECT_EQ(run.completions, 1) << c.wait;
        // The transparent picture first, then steps 0 to wait wrapping round
        // the twelve gauge pictures; the last step shows in the frame the
        // overlay closes, so it is not seen between frames.
        ASSERT_EQ(shown.size(), static_cast<std::size_t>(c.wait) + 1) << c.wait;
        EXPECT_EQ(shown[0], sprites.sprtClear.texture.get());
        for (int step = 0; step < c.wait; ++step) {
            EXPECT_EQ(shown[static_cast<std::size_t>(step) + 1],
                      sprites.sprtProgressGage[static_cast<std::size_t>(step % 12)].texture.get())
                << "wait " << c.wait << " step " << step;
        }
    }
}

using LoadingScene = HeadlessApp;

TEST_F(LoadingScene, DarkensTowardsThePlaySceneAndDimsTowardsTheTitle) {
    const struct {
        GlobalData::SCENE next;
        const char* arrives;
        float alpha;
    } cases[] = {{GlobalData::SCENE::MAIN, "objMain", 0.95f},
                 {GlobalData::SCENE::TITLE, "objTitle", 0.25f}};
    for (const auto& c : cases) {
        GlobalData& global = context->services().global;
        global.nextScene = c.next;
        app->loadScene("MiddleScene");
        float lastAlpha = -1.0f;
        int frames = 0;
        while (!app->find(c.arrives) && frames < 600) {
            app->frame();
            ++frames;
            if (engine::Node* overlay = app->find("imgOverGround")) {
                lastAlpha = overlay->color.a;
            }
        }
        ASSERT_NE(app->find(c.arrives), nullptr);
        EXPECT_NEAR(lastAlpha, c.alpha, 1e-4f);
        // The fade and its hold take 0.75 s on top of a load of a few frames.
        EXPECT_NEAR(frames / 60.0, 0.75, 6.0 / 60.0);
        EXPECT_EQ(global.nextScene, GlobalData::SCENE::NONE);
    }
}

}  // namespace
}  // namespace lumora::game
