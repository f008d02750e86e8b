// Encoding and decoding a save in memory: the season-3 game saves every 5.5 seconds and
// after most actions, the season-2 game on every tap.

#include <benchmark/benchmark.h>

#include "game/save/Season2SaveNrbf.h"
#include "game/save/Season3SaveNrbf.h"

namespace {

// A first-run save with the game's nine shop items at their defaults.
game::Season3Save NewSeason3SaveWithShop() {
    game::Season3Save save = game::NewSeason3Save();
    for (const char* name : {"AutoTapper", "X2Glimbos", "X2XP", "GlimboJack", "GlimboRoulette",
                             "GlimboWheel", "GlimboWhack", "GlimboKatana", "GlimboBoom"}) {
        save.shopItemDatas->push_back(
            game::ShoppingItemSaveData{name, 1, 1000, -1, -1, false, false});
    }
    return save;
}

void EncodeSeason3(benchmark::State& state) {
    const game::Season3Save save = NewSeason3SaveWithShop();
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::WriteSeason3(save));
    }
}
BENCHMARK(EncodeSeason3);

void DecodeSeason3(benchmark::State& state) {
    const auto bytes = game::WriteSeason3(NewSeason3SaveWithShop());
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::ReadSeason3(bytes));
    }
}
BENCHMARK(DecodeSeason3);

void EncodeSeason2(benchmark::State& state) {
    const game::Season2Save save = game::NewSeason2Save();
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::WriteSeason2(save));
    }
}
BENCHMARK(EncodeSeason2);

void DecodeSeason2(benchmark::State& state) {
    const auto bytes = game::WriteSeason2(game::NewSeason2Save());
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::ReadSeason2(bytes));
    }
}
BENCHMARK(DecodeSeason2);

}  // namespace
