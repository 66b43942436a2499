// One game's press and release with the database work they do (the save of
// the finished game among it), timed game by game so that the rare slow
// one shows: p50 and p99 in microseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "PlaySceneFixture.h"

namespace lumora::test {
namespace {

void BM_GamePressAndRelease(benchmark::State& state) {
    PlayScene play;
    play.waitUntilReady();
    // A miss every game: no payout count-up, so the next press is ready
    // after one frame.
    play.forceRole(GlobalData::KOYAKU::NONE);
    play.data().setSavingEnabled(state.range(0) != 0);
    std::vector<double> micros;
    for (auto _ : state) {
        play.local().dGameEntity.CurrentMedal += 3;
        play.local().dGameEntity.RemainingGameCount += 1;
        const auto start = std::chrono::steady_clock::now();
        play.press();
        play.release();
        const auto end = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(seconds);
        micros.push_back(seconds * 1e6);
        play.frames(1);
    }
    std::sort(micros.begin(), micros.end());
    const auto at = [&micros](double share) {
        return micros.empty() ? 0.0
                              : micros[std::min(micros.size() - 1,
                                                static_cast<std::size_t>(share * micros.size()))];
    };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = micros.empty() ? 0.0 : micros.back();
}
// Argument 1 saves as the game does; 0 plays without writing, for comparison.
BENCHMARK(BM_GamePressAndRelease)
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Iterations(3200)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lumora::test
