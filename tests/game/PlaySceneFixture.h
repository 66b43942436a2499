#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ServiceContext.h"
#include "engine/App.h"
#include "global/GlobalData.h"
#include "main/LocalData.h"
#include "main/MainDataController.h"
#include "platform/LocalAdService.h"
#include "play/AchievementDispController.h"
#include "play/BonusHistoryController.h"
#include "play/DataDispController.h"
#include "play/MainDispController.h"
#include "play/MainSceneManager.h"
#include "play/MainTapManager.h"
#include "play/ReelController.h"
#include "play/ResultController.h"
#include "support/TestDatabase.h"

namespace lumora::test {

struct PlaySceneOptions {
    // Pixels; the layout is 540 units wide whatever they are. Half size
    // draws four times faster and keeps the 9:16 layout.
    int width = 270;
    int height = 480;
    // Continue the saved play (D_Game row 2) instead of starting a new one.
    bool isContinue = false;
    // Applied to the working database after the player's row exists and
    // before the scene starts.
    std::string seedSql;
    std::uint64_t seed = 7;
    game::AdFillMode ads = game::AdFillMode::Fill;
    // Compose as a window or a page does, which keep no frame of their own.
    bool outputForgetsFrame = false;
    // Objects taken out of the layout before its controllers are wired, as
    // a faulty layout would lack them.
    std::vector<std::string> missingObjects{};
};

// The play scene in a headless application of its own, with the services
// the game makes and a private database; stepped frame by frame (1/60 s).
class PlayScene {
  public:
    explicit PlayScene(PlaySceneOptions options = {});
    ~PlayScene();
    PlayScene(const PlayScene&) = delete;
    PlayScene& operator=(const PlayScene&) = delete;

    engine::App& app() { return *_app; }
    engine::Scene& scene() { return *_app->currentScene(); }
    TestDatabase& db() { return _db; }
    game::Services& services() { return _services->services(); }
    GlobalData& global() { return services().global; }

    LocalData& local();
    MainDataController& data();
    game::MainSceneManager& manager();
    game::MainTapManager& taps();
    game::ReelController& reels();
    game::MainDispController& cabinet();
    game::DataDispController& counters();
    game::BonusHistoryController& history();
    game::ResultController& result();
    game::AchievementDispController& banner();

    // A node of the play scene; fails the test when it is missing.
    engine::Node& node(std::string_view name);
    std::string text(std::string_view name);
    bool visible(std::string_view name);

    void frames(int count);
    void advance(double seconds);
    // Runs frames until the start button takes presses again (at most the
    // given time); false when it never does.
    bool waitUntilReady(double seconds = 12.0);

    // The start button through the input path, as a finger would.
    void press(std::string_view name = "btnStart");
    void release(std::string_view name = "btnStart");
    void tap(std::string_view name);
    // One normal game: press, release, and the frames until it is over.
    void playGame();

    // Every draw of the lottery from now on gives this role.
    void forceRole(GlobalData::KOYAKU role);

    // Sound effects played so far, in order.
    const std::vector<std::string>& sounds() const { return _sounds; }
    int countSound(std::string_view name) const;
    int vibrations() const { return _vibrations; }

  private:
    TestDatabase _db;
    std::unique_ptr<engine::App> _app;
    std::unique_ptr<game::ServiceContext> _services;
    std::vector<std::string> _sounds;
    int _vibrations = 0;
};

}  // namespace lumora::test
