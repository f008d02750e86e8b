// A save file flooded with tiny records, as large as a save may be: the reader must refuse it
// at once, at every launch, whatever the machine.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/serial/FormatError.h"
#include "engine/serial/NrbfReader.h"
#include "tests/game/save/FloodedStream.h"

namespace {

void RefuseRecordFlood(benchmark::State& state) {
    // As many records as fit in the largest stream read.
    const std::vector<std::byte> flood =
        game::testing::FloodedStream((engine::nrbf::kMaxStreamBytes - 18) / 6);
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(engine::nrbf::ReadNrbf(flood));
            state.SkipWithError("the flood was read");
        } catch (const engine::nrbf::FormatError&) {
        }
    }
}
BENCHMARK(RefuseRecordFlood)->Unit(benchmark::kMillisecond);

}  // namespace
