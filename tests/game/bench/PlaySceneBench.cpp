// Frame times of the play scene as the headless application draws it (the
// software renderer into an off-screen target), during auto play and during
// the bonus spin, and the time the start button's release takes to put the
// new symbols in place (before the frame that draws them).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "PlaySceneFixture.h"
#include "PlayScenePictures.h"

namespace lumora::test {
namespace {

PlaySceneOptions screen(const benchmark::State& state) {
    PlaySceneOptions options;
    options.width = static_cast<int>(state.range(0));
    options.height = static_cast<int>(state.range(1));
    return options;
}

void BM_AutoPlayFrame(benchmark::State& state) {
    PlayScene play(screen(state));
    play.waitUntilReady();
    // No lamp, so the run never stops for a bonus.
    play.local().debug_noBonus = true;
    play.tap("btnAutoPlay");
    play.press();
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
        play.frames(1);
        ++frames;
    }
    state.counters["games_per_frame"] =
        static_cast<double>(play.local().dGameEntity.TotalGameCount - startGames) /
        static_cast<double>(frames);
}
BENCHMARK(BM_AutoPlayFrame)->Args({540, 960})->Args({1080, 2400})->Unit(benchmark::kMillisecond);

void BM_BonusSpinFrame(benchmark::State& state) {
    PlayScene play(screen(state));
    play.waitUntilReady();
    for (int reel = 1; reel <= 3; ++reel) {
        play.reels().reelSpin(reel);
    }
    for (auto _ : state) {
        play.frames(1);
    }
}
BENCHMARK(BM_BonusSpinFrame)->Args({540, 960})->Args({1080, 2400})->Unit(benchmark::kMillisecond);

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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
