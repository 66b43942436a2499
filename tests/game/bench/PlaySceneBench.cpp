// Frame costs of the real scenes as the headless application draws them (the
// software renderer into an off-screen target), phase by phase: the title at
// rest, a dialog, the shop opening and scrolling, normal games, auto play and
// the bonus spin. Each reports the CPU time of the frames that drew (p50,
// p99, max) and the pixels they wrote as a multiple of the screen. Last, the
// time the start button's release takes to put the new symbols in place.
// Next to each figure stands its floor, one blended copy of a whole screen
// measured in the same run, and the figure as a multiple of it (x_floor).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "BlendFloor.h"
#include "PlaySceneFixture.h"
#include "PlayScenePictures.h"
#include "ServiceContext.h"
#include "engine/ScrollView.h"
#include "engine/Transform.h"
#include "support/TestDatabase.h"
#include "title/TitleScene.h"

namespace lumora::test {
namespace {

// Set by --output-forgets-frame: every phase is composed as for a window or
// a page, whose output keeps no frame between two.
bool outputForgetsFrame = false;

double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// Runs frames of an application and keeps what each frame that drew cost.
class FrameRecorder {
  public:
    // The floor is measured before the frames and again after them, and the
    // lower one is kept: load on a shared machine only ever raises it.
    explicit FrameRecorder(engine::App& app)
        : _app(app),
          _floorBefore(blendedScreenCopyMs(app.screen().pixelWidth(), app.screen().pixelHeight())) {
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            const double start = threadCpuMs();
            _app.frame();
            const double spent = threadCpuMs() - start;
            if (_app.frameDrawn()) {
                _cpu.push_back(spent);
                _pixels += static_cast<double>(_app.drawStats().pixels);
            }
        }
    }
    double maxMs() const {
        return _cpu.empty() ? 0.0 : *std::max_element(_cpu.begin(), _cpu.end());
    }
    void clear() {
        _cpu.clear();
        _pixels = 0.0;
    }

    // Reports the frames under `phase` ("cpu_p50_ms" or "opening_cpu_p50_ms"),
    // each time also as a multiple of the floor.
    void report(benchmark::State& state, const std::string& phase = "") const {
        std::vector<double> sorted = _cpu;
        std::sort(sorted.begin(), sorted.end());
        const auto at = [&sorted](double share) {
            return sorted.empty()
                       ? 0.0
                       : sorted[std::min(sorted.size() - 1,
                                         static_cast<std::size_t>(share * sorted.size()))];
        };
        const int width = _app.screen().pixelWidth();
        const int height = _app.screen().pixelHeight();
        const double screen = static_cast<double>(width) * static_cast<double>(height);
        const double floor = std::min(_floorBefore, blendedScreenCopyMs(width, height));
        const double mean = sorted.empty() ? 0.0
                                           : std::accumulate(sorted.begin(), sorted.end(), 0.0) /
                                                 static_cast<double>(sorted.size());
        const std::string name = phase.empty() ? "" : phase + "_";
        state.counters["floor_ms"] = floor;
        state.counters[name + "cpu_p50_ms"] = at(0.50);
        state.counters[name + "cpu_p99_ms"] = at(0.99);
        state.counters[name + "cpu_max_ms"] = maxMs();
        state.counters[name + "cpu_mean_ms"] = mean;
        state.counters[name + "p50_x_floor"] = floor > 0.0 ? at(0.50) / floor : 0.0;
        state.counters[name + "mean_x_floor"] = floor > 0.0 ? mean / floor : 0.0;
        state.counters[name + "max_x_floor"] = floor > 0.0 ? maxMs() / floor : 0.0;
        state.counters[name + "drawn"] = static_cast<double>(sorted.size());
        state.counters[name + "pixels_x_screen"] =
            sorted.empty() ? 0.0 : _pixels / static_cast<double>(sorted.size()) / screen;
    }

  private:
    engine::App& _app;
    double _floorBefore;
    std::vector<double> _cpu;
    double _pixels = 0.0;
};

// The title scene in a headless application with the game's services, over
// a private copy of the packaged database with the player's row in place.
class TitleScene {
  public:
    TitleScene(int width, int height) {
        _db.exec(
            "CREATE TEMP TABLE p AS SELECT * FROM D_Game WHERE Idx = 0;"
            "UPDATE p SET Idx = 1, CurrentGold = 100000; INSERT INTO D_Game SELECT * FROM p;");
        engine::AppConfig config;
        config.headless = true;
        config.screenWidth = width;
        config.screenHeight = height;
        config.outputForgetsFrame = outputForgetsFrame;
        config.dataDir = _db.dataDir();
        config.assetDir = LUMORA_TEST_ASSET_DIR;
        _app = std::make_unique<engine::App>(config);
        _services = std::make_unique<game::ServiceContext>(*_app, game::AdFillMode::Fill);
        _app->hooks().onStarted = [this] { return _services->open(); };
        _app->registerScene("TitleScene", [this](engine::Scene& scene) {
            game::buildTitleScene(scene, _services->services());
        });
        _app->setFirstScene("TitleScene");
        if (!_app->start()) {
            throw std::runtime_error("the headless application did not start");
        }
        // Past the title's own entrance.
        for (int i = 0; i < 120; ++i) {
            _app->frame();
        }
    }
    ~TitleScene() {
        _services.reset();
        _app.reset();
    }

    engine::App& app() { return *_app; }
    void tap(const char* name) {
        engine::Node* node = _app->find(name);
        if (node == nullptr) {
            throw std::runtime_error(std::string("no scene object named ") + name);
        }
        const engine::Vec2 at = engine::worldTransformOf(*node).position;
        _app->input().pointerDown(at);
        _app->input().pointerUp(at);
    }
    // The list of the menu on screen.
    engine::ScrollView* shownList() {
        engine::Node* view = _app->find("scrlView");
        return view != nullptr ? view->getComponent<engine::ScrollView>() : nullptr;
    }

  private:
    TestDatabase _db;
    std::unique_ptr<engine::App> _app;
    std::unique_ptr<game::ServiceContext> _services;
};

// Play runs for long stretches: its phases are measured once the layer of
// steady draws has settled, as it is for most of a play.
constexpr int kSettleFrames = 120;

PlaySceneOptions screen(const benchmark::State& state) {
    PlaySceneOptions options;
    options.width = static_cast<int>(state.range(0));
    options.height = static_cast<int>(state.range(1));
    options.outputForgetsFrame = outputForgetsFrame;
    return options;
}

void BM_TitleIdle(benchmark::State& state) {
    TitleScene title(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    FrameRecorder recorder(title.app());
    for (auto _ : state) {
        recorder.frames(1);
    }
    recorder.report(state);
}

// A dialog pops in, stays a second and is closed; each phase is reported on
// its own: the pop-in (0.2 s), the dialog at rest and the frames after it
// closes.
void BM_Dialog(benchmark::State& state) {
    TitleScene title(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    FrameRecorder opening(title.app());
    FrameRecorder open(title.app());
    FrameRecorder closing(title.app());
    for (auto _ : state) {
        title.tap("btnHighModePoint");
        opening.frames(14);
        open.frames(46);
        title.tap("btnDialogA1");
        closing.frames(30);
    }
    opening.report(state, "opening");
    open.report(state, "open");
    closing.report(state, "closing");
}

// The shop opens, stays a second and closes; the first opening, when none of
// its texts has been drawn yet, is reported on its own.
void BM_ShopOpen(benchmark::State& state) {
    TitleScene title(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    FrameRecorder recorder(title.app());
    title.tap("btnMenuShop");
    recorder.frames(60);
    state.counters["first_open_max_ms"] = recorder.maxMs();
    title.tap("btnClose");
    recorder.frames(30);
    recorder.clear();
    for (auto _ : state) {
        title.tap("btnMenuShop");
        recorder.frames(60);
        title.tap("btnClose");
        recorder.frames(30);
    }
    recorder.report(state);
}

// The shop's list scrolled down and back up, a little every frame.
void BM_ShopScroll(benchmark::State& state) {
    TitleScene title(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    FrameRecorder recorder(title.app());
    title.tap("btnMenuShop");
    recorder.frames(60);
    recorder.clear();
    engine::ScrollView* list = title.shownList();
    if (list == nullptr) {
        state.SkipWithError("the shop has no list");
        return;
    }
    float step = 8.0f;
    for (auto _ : state) {
        if (list->offset() >= list->maxOffset() || list->offset() <= 0.0f) {
            step = list->offset() <= 0.0f ? 8.0f : -8.0f;
        }
        list->scrollBy(step);
        recorder.frames(1);
    }
    recorder.report(state);
}

// Games by press and release, each played out to its end.
void BM_NormalPlay(benchmark::State& state) {
    PlayScene play(screen(state));
    play.waitUntilReady();
    play.local().debug_noBonus = true;
    play.frames(kSettleFrames);
    FrameRecorder recorder(play.app());
    for (auto _ : state) {
        play.local().dGameEntity.CurrentMedal += 3;
        play.press();
        recorder.frames(6);
        play.release();
        recorder.frames(40);
    }
    recorder.report(state);
}

void BM_AutoPlay(benchmark::State& state) {
    PlayScene play(screen(state));
    play.waitUntilReady();
    // No lamp, so the run never stops for a bonus.
    play.local().debug_noBonus = true;
    play.tap("btnAutoPlay");
    play.press();
    play.frames(kSettleFrames);
    FrameRecorder recorder(play.app());
    const int startGames = play.local().dGameEntity.TotalGameCount;
    std::int64_t frames = 0;
    for (auto _ : state) {
        DGameEntity& game = play.local().dGameEntity;
        if (game.CountForAutoPlay < 10) {
            game.CountForAutoPlay += 1000;
        }
        if (game.CurrentMedal < 10) {
            game.CurrentMedal += 1000;
        }
        recorder.frames(1);
        ++frames;
    }
    recorder.report(state);
    state.counters["games_per_frame"] =
        static_cast<double>(play.local().dGameEntity.TotalGameCount - startGames) /
        static_cast<double>(frames);
}

void BM_BonusSpin(benchmark::State& state) {
    PlayScene play(screen(state));
    play.waitUntilReady();
    for (int reel = 1; reel <= 3; ++reel) {
        play.reels().reelSpin(reel);
    }
    play.frames(kSettleFrames);
    FrameRecorder recorder(play.app());
    for (auto _ : state) {
        recorder.frames(1);
    }
    recorder.report(state);
}

void screens(benchmark::internal::Benchmark* bench, int iterations) {
    bench->Args({540, 960})
        ->Args({1080, 2400})
        ->Iterations(iterations)
        ->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_TitleIdle)->Apply([](auto* b) { screens(b, 300); });
BENCHMARK(BM_Dialog)->Apply([](auto* b) { screens(b, 4); });
BENCHMARK(BM_ShopOpen)->Apply([](auto* b) { screens(b, 4); });
BENCHMARK(BM_ShopScroll)->Apply([](auto* b) { screens(b, 300); });
BENCHMARK(BM_NormalPlay)->Apply([](auto* b) { screens(b, 12); });
BENCHMARK(BM_AutoPlay)->Apply([](auto* b) { screens(b, 600); });
BENCHMARK(BM_BonusSpin)->Apply([](auto* b) { screens(b, 300); });

void BM_ReleaseToPicture(benchmark::State& state) {
    PlayScene play(screen(state));
    play.waitUntilReady();
    play.forceRole(GlobalData::KOYAKU::NONE);
    std::int64_t late = 0;
    for (auto _ : state) {
        state.PauseTiming();
        play.local().dGameEntity.CurrentMedal += 3;
        play.press();
        play.frames(1);
        state.ResumeTiming();
        play.release();
        state.PauseTiming();
        const DGameEntity& game = play.local().dGameEntity;
        // Compared before any frame runs: a picture not yet in place would
        // be drawn a frame late.
        late += pictureOf(&play.node("imgKoyakuL")) !=
                    symbolPicture(play.services().sprites, game.LastStopL) ||
                pictureOf(&play.node("imgKoyakuR")) !=
                    symbolPicture(play.services().sprites, game.LastStopR);
        play.frames(1);
        state.ResumeTiming();
    }
    state.counters["releases_drawn_late"] = static_cast<double>(late);
}
BENCHMARK(BM_ReleaseToPicture)->Args({540, 960})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lumora::test

int main(int argc, char** argv) {
    // The application's headless mode picks SDL's dummy drivers itself; the
    // environment keeps the sound device closed as in the tests.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    const auto end = std::remove_if(argv + 1, argv + argc, [](const char* arg) {
        return std::string_view(arg) == "--output-forgets-frame";
    });
    lumora::test::outputForgetsFrame = end != argv + argc;
    argc = static_cast<int>(end - argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
