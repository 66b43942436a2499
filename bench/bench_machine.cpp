// Normal games per second of the simulator's game loop on one core: the
// game's own spin, stop symbols and payouts, with the bonus spins they lead to.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "base/GameRandom.h"
#include "sim/Simulator.h"

namespace {

constexpr std::int64_t kGamesPerIteration = 1 << 16;

void BM_NormalGames(benchmark::State& state) {
    lumora::gameRandom().seed(20240229);
    lumora::sim::MachineSimulator simulator(
        static_cast<lumora::GlobalData::SETTEI>(state.range(0)));
    for (auto _ : state) {
        simulator.play(kGamesPerIteration);
    }
    benchmark::DoNotOptimize(simulator.figures().medalsOut);
    state.SetItemsProcessed(state.iterations() * kGamesPerIteration);
}

}  // namespace

BENCHMARK(BM_NormalGames)->ArgName("settei")->DenseRange(1, 6)->Unit(benchmark::kMillisecond);
