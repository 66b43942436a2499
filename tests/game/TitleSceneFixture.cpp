#include "TitleSceneFixture.h"

#include <algorithm>
#include <stdexcept>

#include "global/AnalyticsManager.h"
#include "global/AudioManager.h"
#include "global/GlobalData.h"
#include "title/TitleScene.h"
#include "util/AchievementCheckUtil.h"
#include "util/CommonUtil.h"
#include "util/SpriteCache.h"

namespace lumora::game::testing {
namespace {

void releaseServices() {
    AnalyticsManager::Release();
    CommonUtil::Release();
    AchievementCheckUtil::Release();
    AudioManager::Release();
    SpriteCache::Release();
    GlobalData::Release();
}

}  // namespace

TitleSceneFixture::TitleSceneFixture() {
    engine::AppConfig config;
    config.headless = true;
    config.dataDir = db.dataDir();
    config.assetDir = LUMORA_TEST_ASSET_DIR;
    _app = std::make_unique<engine::App>(config);
}

TitleSceneFixture::~TitleSceneFixture() {
    _app.reset();
    releaseServices();
}

void TitleSceneFixture::startTitle() {
    engine::App& app = *_app;
    app.registerScene("TitleScene", [this, &app](engine::Scene& scene) {
        GlobalData::Adopt(std::make_unique<GlobalData>());
        SpriteCache::Adopt(std::make_unique<SpriteCache>(app.resources()));
        auto& audio = AudioManager::Adopt(std::make_unique<AudioManager>(
            app.audio(), app.preferences(), app.timers(), app.config().assetDir));
        audio.onEffectPlayed = [this](const std::string& name) { effects.push_back(name); };
        AchievementCheckUtil::Adopt(std::make_unique<AchievementCheckUtil>());
        CommonUtil::Adopt(std::make_unique<CommonUtil>());
        AnalyticsManager::Adopt(std::make_unique<AnalyticsManager>(db.dataDir()));
        buildTitleScene(scene);
    });
    app.setFirstScene("TitleScene");
    ASSERT_TRUE(app.start());
    frames(2);
}

void TitleSceneFixture::frames(int count) {
    for (int i = 0; i < count; ++i) {
        _app->frame();
    }
}

engine::Node& TitleSceneFixture::node(const std::string& name) const {
    engine::Node* found = _app->find(name);
    if (!found) {
        throw std::runtime_error("no scene object named " + name);
    }
    return *found;
}

std::string TitleSceneFixture::text(const std::string& name) const {
    const engine::Node& label = node(name);
    return label.label ? label.label->text : std::string();
}

int TitleSceneFixture::dialogOnScreen() const {
    return shown("objDialog") ? GlobalData::Instance()->mAlertEntity.AlertType : 0;
}

bool TitleSceneFixture::played(const std::string& effect) const {
    return std::find(effects.begin(), effects.end(), effect) != effects.end();
}

std::string seedGold(int gold) {
    return "CREATE TEMP TABLE p AS SELECT * FROM D_Game WHERE Idx = 0;"
           "UPDATE p SET Idx = 1, CurrentGold = " +
           std::to_string(gold) + "; INSERT INTO D_Game SELECT * FROM p;";
}

}  // namespace lumora::game::testing
