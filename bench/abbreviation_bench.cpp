#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/core/AbbrevationUtility.h"

namespace {

// Counts from a fresh save up to late-game balances, negatives and one past every suffix.
std::vector<engine::BigInteger> MixedMagnitudes() {
    std::vector<engine::BigInteger> numbers;
    engine::BigInteger value = 7;
    for (int step = 0; step < 64; ++step) {
        numbers.push_back(step % 5 == 0 ? -value : value);
        value = value * 37 / 10 + step;
    }
    return numbers;
}

void BM_AbbreviateOneMillionMixed(benchmark::State& state) {
    const auto numbers = MixedMagnitudes();
    constexpr int kCalls = 1'000'000;
    for (auto _ : state) {
        for (int call = 0; call < kCalls; ++call) {
            benchmark::DoNotOptimize(
                game::AbbrevationUtility::AbbreviateNumber(numbers[call % numbers.size()]));
        }
    }
    state.SetItemsProcessed(state.iterations() * kCalls);
}
BENCHMARK(BM_AbbreviateOneMillionMixed)->Unit(benchmark::kMillisecond);

// Past 10^308 a number no longer fits a double and is abbreviated the exact way.
void BM_AbbreviatePastDoubles(benchmark::State& state) {
    const engine::BigInteger number("7" + std::string(std::size_t(state.range(0) - 1), '0'));
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::AbbrevationUtility::AbbreviateNumber(number));
    }
}
BENCHMARK(BM_AbbreviatePastDoubles)->Arg(300)->Arg(310)->Arg(600)->Unit(benchmark::kMicrosecond);

}  // namespace
