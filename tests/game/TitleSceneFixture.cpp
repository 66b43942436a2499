/*
 * Runs the title scene without a window for the tests. The constructor only builds the application
 * and its services; a test then seeds the database and names missing objects, and startTitle
 * installs the hook and the scene builder before it starts the application. After that, tests step
 * frames and look objects up by name.
 */
#include "TitleSceneFixture.h"

#include <algorithm>
#include <stdexcept>

#include "global/GlobalData.h"
#include "services/AudioManager.h"
#include "title/TitleScene.h"

namespace lumora::game::testing {

TitleSceneFixture::TitleSceneFixture() {
    engine::AppConfig config;
    config.headless = true;
    config.dataDir = db.dataDir();
    config.assetDir = LUMORA_TEST_ASSET_DIR;
    _app = std::make_unique<engine::App>(config);
    _services = std::make_unique<ServiceContext>(*_app, AdFillMode::Fill);
}

// The services were built on the application, so they go first. The database, declared before
// both, outlives them.
TitleSceneFixture::~TitleSceneFixture() {
    _services.reset();
    _app.reset();
}

void TitleSceneFixture::startTitle() {
    engine::App& app = *_app;
    app.hooks().onStarted = [this] {
        if (!_services->open()) {
            return false;
        }
        services().audio.onEffectPlayed = [this](const std::string& name) {
            effects.push_back(name);
        };
        return true;
    };
    app.registerScene("TitleScene", [this](engine::Scene& scene) {
        buildTitleLayout(scene, services());
        // Between layout and wiring, so the controllers are wired to a scene that already lacks
        // these objects. Names the layout does not have are skipped.
        for (const std::string& name : missingObjects) {
            if (engine::Node* node = scene.find(name)) {
                node->destroy();
            }
        }
        wireTitleScene(scene, services());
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

// Throws instead of returning null, so shown and text also fail on a misspelt name and do not
// report it as hidden or empty.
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
    return shown("objDialog") ? _services->services().global.mAlertEntity.AlertType : 0;
}

bool TitleSceneFixture::played(const std::string& effect) const {
    return std::find(effects.begin(), effects.end(), effect) != effects.end();
}

// Copies the whole template row, Idx 0, so columns other than Idx and CurrentGold keep its values.
// The temporary table stays behind, so a second run on the same connection would fail at its
// creation.
std::string seedGold(int gold) {
    return "CREATE TEMP TABLE p AS SELECT * FROM D_Game WHERE Idx = 0;"
           "UPDATE p SET Idx = 1, CurrentGold = " +
           std::to_string(gold) + "; INSERT INTO D_Game SELECT * FROM p;";
}

}  // namespace lumora::game::testing
