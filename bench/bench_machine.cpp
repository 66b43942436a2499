// Normal games per second of the simulator's game loop on one core: the
// game's own role draw, stop draws and payouts, with the bonus spins they lead
// to; and, for comparison, the essence of a game alone.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "base/GameRandom.h"
#include "global/GlobalData.h"
#include "main/LocalData.h"
#include "main/MachineRules.h"
#include "main/MainDataController.h"
#include "main/RoleBands.h"
#include "main/RoleTables.h"
#include "sim/Simulator.h"

namespace {

using lumora::GlobalData;

constexpr std::int64_t kGamesPerIteration = 1 << 16;
constexpr std::uint64_t kSeed = 20240229;

GlobalData::SETTEI setteiOf(const benchmark::State& state) {
    return static_cast<GlobalData::SETTEI>(state.range(0));
}

void BM_NormalGames(benchmark::State& state) {
    lumora::gameRandom().seed(kSeed);
    lumora::sim::MachineSimulator simulator(setteiOf(state));
    for (auto _ : state) {
        simulator.play(kGamesPerIteration);
    }
    benchmark::DoNotOptimize(simulator.figures().medalsOut);
    state.SetItemsProcessed(state.iterations() * kGamesPerIteration);
}

// The floor a game cannot go below: one draw, its band, the payout and the
// bonus accounting, with no stop draws and no role counts. BM_NormalGames
// over this is how far the simulator is from its bound.
void BM_EssenceOfAGame(benchmark::State& state) {
    namespace roles = lumora::roles;
    GlobalData globalData;
    lumora::LocalData localData;
    lumora::MainDataController controller(localData, globalData);
    controller.setKoyakuRange(setteiOf(state));
    const lumora::RoleBands bands = controller.roleBands();
    lumora::GameRandom random(kSeed);
    std::int64_t medalsIn = 0;
    std::int64_t medalsOut = 0;
    std::int64_t big = 0;
    std::int64_t reg = 0;
    bool replay = false;
    for (auto _ : state) {
        for (std::int64_t i = 0; i < kGamesPerIteration; ++i) {
            medalsIn += replay ? 0 : lumora::rules::kBet;
            const roles::Fresh drawn =
                roles::kFresh[roles::index(bands(random.range(0, lumora::RoleBands::DRAW_RANGE)))];
            medalsOut += roles::kPayout[roles::index(drawn.role)];
            replay = drawn.role == GlobalData::KOYAKU::REPLAY;
            if (drawn.held != GlobalData::BONUS::NONE) {
                medalsIn += lumora::rules::kBet;
                medalsOut += roles::kPayout[roles::index(roles::linedUpBy(drawn.held))];
                ++(drawn.held == GlobalData::BONUS::REG ? reg : big);
            }
        }
    }
    benchmark::DoNotOptimize(medalsIn);
    benchmark::DoNotOptimize(medalsOut);
    benchmark::DoNotOptimize(big);
    benchmark::DoNotOptimize(reg);
    state.SetItemsProcessed(state.iterations() * kGamesPerIteration);
}

}  // namespace

BENCHMARK(BM_NormalGames)->ArgName("settei")->DenseRange(1, 6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EssenceOfAGame)->ArgName("settei")->DenseRange(1, 6)->Unit(benchmark::kMillisecond);
