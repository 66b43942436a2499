/*
 * Runs the real play scene without a window so that tests can drive it and look inside it. The
 * constructor prepares the database, the random seed and the clock first, then starts the
 * application and steps one frame. After that the accessors find controllers by the name of their
 * node, the input helpers send pointer events to a node's position, and stepping frames lets the
 * game respond. Lookups that find nothing throw, so a changed layout fails the test with a
 * readable message. Sounds and vibrations are collected through callbacks set during construction.
 */
#include "PlaySceneFixture.h"

#include <algorithm>

#include "base/GameRandom.h"
#include "base/LocalClock.h"
#include "engine/Transform.h"
#include "play/LocalDataComponent.h"
#include "play/MainDataControllerComponent.h"
#include "play/MainScene.h"
#include "services/AudioManager.h"

namespace lumora::test {
namespace {

// The player's standing row, made from the template as the title does.
constexpr const char* kStandingRow =
    "CREATE TEMP TABLE standing AS SELECT * FROM D_Game WHERE Idx = 0;"
    "UPDATE standing SET Idx = 1;"
    "INSERT INTO D_Game SELECT * FROM standing;"
    "DROP TABLE standing;";

// Turns a failed lookup into an exception that names the missing part, where a plain dereference
// would crash the whole test program.
template <class T>
T& required(T* pointer, const char* what) {
    if (pointer == nullptr) {
        throw std::runtime_error(std::string("the play scene has no ") + what);
    }
    return *pointer;
}

}  // namespace

PlayScene::PlayScene(PlaySceneOptions options) {
    // Row 1 has to exist before the seed SQL runs, because seeds update it or copy it to build a
    // saved play.
    _db.exec(kStandingRow);
    if (!options.seedSql.empty()) {
        _db.exec(options.seedSql);
    }
    gameRandom().seed(options.seed);
    // Time stands still at noon on 1 January 2026, so nothing that reads this clock depends on the
    // day the tests run.
    setLocalClock([] { return LocalDateTime{2026, 1, 1, 12, 0, 0}; });

    engine::AppConfig config;
    config.headless = true;
    config.screenWidth = options.width;
    config.screenHeight = options.height;
    config.outputForgetsFrame = options.outputForgetsFrame;
    config.dataDir = _db.dataDir();
    config.assetDir = LUMORA_TEST_ASSET_DIR;
    _app = std::make_unique<engine::App>(config);
    engine::App& app = *_app;
    _services = std::make_unique<game::ServiceContext>(app, options.ads);
    // The flag is captured by value because the options end with the constructor. Capturing this
    // is sound because the class can be neither copied nor moved.
    app.hooks().onStarted = [this, isContinue = options.isContinue] {
        if (!_services->open()) {
            return false;
        }
        services().global.isContinue = isContinue;
        services().audio.onEffectPlayed = [this](const std::string& name) {
            _sounds.push_back(name);
        };
        return true;
    };
    // The list of names is copied into the callback for the same reason. A name that the layout
    // does not have is skipped without an error, so a misspelt entry removes nothing.
    app.registerScene("MainScene", [this, missing = options.missingObjects](engine::Scene& scene) {
        game::buildMainLayout(scene, services());
        for (const std::string& name : missing) {
            if (engine::Node* node = scene.find(name)) {
                node->destroy();
            }
        }
        game::wireMainScene(scene, services());
    });
    // Leaving the play needs a scene to land on; an empty one is enough to check that the change
    // happened.
    app.registerScene("MiddleScene", [](engine::Scene&) {});
    app.setFirstScene("MainScene");
    // A constructor that throws never gets its destructor run, so the services are released here
    // while the application still exists.
    if (!app.start()) {
        _services.reset();
        throw std::runtime_error("the headless application did not start");
    }
    // Set after the start, since the controller is looked up in the running scene, and before the
    // first frame, so that vibrations during start-up are counted too.
    cabinet().vibrate = [this](int) { ++_vibrations; };
    // The first frame runs every start: the play's start-up.
    frames(1);
}

PlayScene::~PlayScene() {
    // The services hold pictures of this application's renderer.
    _services.reset();
    _app.reset();
    setLocalClock({});
}

// Hands out the component's own data and not a copy, so a test can change the state the game is
// running on.
LocalData& PlayScene::local() {
    return required(node("ObjMainManager").getComponent<game::LocalDataComponent>(), "LocalData")
        .localData;
}

MainDataController& PlayScene::data() {
    return required(node("ObjMainManager").getComponent<game::MainDataControllerComponent>(),
                    "MainDataController")
        .mainDataController;
}

game::MainSceneManager& PlayScene::manager() {
    return required(node("ObjMainManager").getComponent<game::MainSceneManager>(),
                    "MainSceneManager");
}

game::MainTapManager& PlayScene::taps() {
    return required(node("Canvas").getComponent<game::MainTapManager>(), "MainTapManager");
}

game::ReelController& PlayScene::reels() {
    return required(node("Canvas").getComponent<game::ReelController>(), "ReelController");
}

game::MainDispController& PlayScene::cabinet() {
    return required(node("Canvas").getComponent<game::MainDispController>(), "MainDispController");
}

game::DataDispController& PlayScene::counters() {
    return required(node("Canvas").getComponent<game::DataDispController>(), "DataDispController");
}

game::BonusHistoryController& PlayScene::history() {
    return required(node("objBonusHistory").getComponent<game::BonusHistoryController>(),
                    "BonusHistoryController");
}

game::ResultController& PlayScene::result() {
    return required(node("pnlResult").getComponent<game::ResultController>(), "ResultController");
}

game::AchievementDispController& PlayScene::banner() {
    return required(node("Canvas").getComponent<game::AchievementDispController>(),
                    "AchievementDispController");
}

engine::Node& PlayScene::node(std::string_view name) {
    engine::Node* found = _app->find(name);
    if (found == nullptr) {
        throw std::runtime_error("no node named " + std::string(name));
    }
    return *found;
}

// A node without a label gives a marker text, which then shows up in the failed comparison; a
// missing node throws.
std::string PlayScene::text(std::string_view name) {
    const engine::Node& label = node(name);
    return label.label ? label.label->text : std::string("<no label>");
}

// A hidden node gives false, but one that does not exist throws, so a renamed node cannot pass as
// hidden.
bool PlayScene::visible(std::string_view name) {
    return node(name).activeInHierarchy();
}

void PlayScene::frames(int count) {
    for (int i = 0; i < count; ++i) {
        _app->frame();
    }
}

// Rounds to the nearest frame: 1.3 seconds is 78 frames and 0.2 is 12. The added half keeps a
// product just below a whole number from losing a frame.
void PlayScene::advance(double seconds) {
    frames(static_cast<int>(seconds * 60.0 + 0.5));
}

// Looks before each frame, so an enabled button costs no time, and once more after the last one.
// The default 12 seconds allow 720 frames.
bool PlayScene::waitUntilReady(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
        if (local().startButtonEnable) {
            return true;
        }
        frames(1);
    }
    return local().startButtonEnable;
}

// Only sends the event; the caller steps the frames.
void PlayScene::press(std::string_view name) {
    _app->input().pointerDown(engine::worldTransformOf(node(name)).position);
}

void PlayScene::release(std::string_view name) {
    _app->input().pointerUp(engine::worldTransformOf(node(name)).position);
}

// Down and up both arrive before the one frame that follows, unlike playGame, which steps a frame
// between them.
void PlayScene::tap(std::string_view name) {
    press(name);
    release(name);
    frames(1);
}

void PlayScene::playGame() {
    press();
    frames(1);
    release();
    frames(1);
    waitUntilReady();
}

void PlayScene::forceRole(GlobalData::KOYAKU role) {
    using KOYAKU = GlobalData::KOYAKU;
    MainDataController::koyaku_range bounds;
    const int all = MainDataController::KOYAKU_DRAW_RANGE;
    // Bands are cumulative upper bounds: every band up to the role's is empty
    // and the role's band takes every draw.
    const auto fill = [all](int& from) { from = all; };
    // Entering at the role and falling through fills its band and the ones after it. For BELL, the
    // bands bell to bonus_bb get the full range while rep, budo and pierrot keep their initial
    // values. NONE reaches the default and fills nothing.
    switch (role) {
        case KOYAKU::REPLAY:
            fill(bounds.rep);
            [[fallthrough]];
        case KOYAKU::BUDO:
            fill(bounds.budo);
            [[fallthrough]];
        case KOYAKU::PIERROT:
            fill(bounds.pierrot);
            [[fallthrough]];
        case KOYAKU::BELL:
            fill(bounds.bell);
            [[fallthrough]];
        case KOYAKU::CHERRY:
            fill(bounds.cherry);
            [[fallthrough]];
        case KOYAKU::CHERRY_REG:
            fill(bounds.cherry_rb);
            [[fallthrough]];
        case KOYAKU::CHERRY_BIG:
            fill(bounds.cherry_bb);
            [[fallthrough]];
        case KOYAKU::BONUS_REG:
            fill(bounds.bonus_rb);
            [[fallthrough]];
        case KOYAKU::BONUS_BIG:
            fill(bounds.bonus_bb);
            break;
        default:
            break;
    }
    data().currentSetteiKoyakuRange = bounds;
    local().yuguNow = false;
}

// Counts exact names since construction, start-up included, so tests that care about one action
// compare the count before and after it.
int PlayScene::countSound(std::string_view name) const {
    return static_cast<int>(std::count(_sounds.begin(), _sounds.end(), name));
}

}  // namespace lumora::test
