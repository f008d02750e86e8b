// What the game's sounds cost at start-up: every named effect and both background tracks
// rendered afresh, as the first run of the game would.
#include <benchmark/benchmark.h>

#include "game/audio/MusicTracks.h"
#include "game/audio/SoundEffects.h"

namespace {

using game::MusicTracks;
using game::SoundEffects;

void RenderEffects() {
    for (std::string_view name : SoundEffects::Names()) {
        benchmark::DoNotOptimize(SoundEffects::Make(name));
    }
}

void BM_EverySoundEffect(benchmark::State& state) {
    for (auto _ : state) {
        RenderEffects();
    }
}
BENCHMARK(BM_EverySoundEffect)->Unit(benchmark::kMillisecond);

void BM_NormalTrack(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(MusicTracks::RenderNormal());
    }
}
BENCHMARK(BM_NormalTrack)->Unit(benchmark::kMillisecond);

void BM_DecemberTrack(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(MusicTracks::RenderDecember());
    }
}
BENCHMARK(BM_DecemberTrack)->Unit(benchmark::kMillisecond);

// The whole library; a run needs the effects and one of the two tracks.
void BM_WholeSoundLibrary(benchmark::State& state) {
    for (auto _ : state) {
        RenderEffects();
        benchmark::DoNotOptimize(MusicTracks::RenderNormal());
        benchmark::DoNotOptimize(MusicTracks::RenderDecember());
    }
}
BENCHMARK(BM_WholeSoundLibrary)->Unit(benchmark::kMillisecond);

}  // namespace
