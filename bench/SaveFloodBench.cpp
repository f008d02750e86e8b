// A save file flooded with tiny records, as large as a save may be: the reader must refuse it
// at once, at every launch, whatever the machine.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/serial/FormatError.h"
#include "engine/serial/NrbfReader.h"

namespace {

// A stream header, then empty strings of six bytes each up to the largest stream read.
std::vector<std::byte> Flood() {
    std::vector<std::byte> bytes = {std::byte{0},
                                    std::byte{1},
                                    {},
                                    {},
                                    {},
                                    std::byte{0xFF},
                                    std::byte{0xFF},
                                    std::byte{0xFF},
                                    std::byte{0xFF},
                                    std::byte{1},
                                    {},
                                    {},
                                    {},
                                    {},
                                    {},
                                    {},
                                    {}};
    for (std::uint32_t id = 2; bytes.size() + 7 <= engine::nrbf::kMaxStreamBytes; ++id) {
        bytes.push_back(std::byte{6});
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<std::byte>((id >> shift) & 0xFF));
        }
        bytes.push_back(std::byte{0});
    }
    bytes.push_back(std::byte{11});
    return bytes;
}

void RefuseRecordFlood(benchmark::State& state) {
    const std::vector<std::byte> flood = Flood();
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
