#include <benchmark/benchmark.h>

#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/ui/Fonts.h"
#include "engine/ui/WrappedLines.h"

namespace {

using namespace engine;

constexpr int kNewsFontSize = 44;
constexpr float kNewsWidth = 770;
constexpr std::size_t kPage = 21;

std::string Post(std::size_t bytes) {
    std::string post;
    while (post.size() < bytes) {
        post += "Glimbos grow on trees in the orchard, and every level adds one to a tap. ";
    }
    post.resize(bytes);
    return post;
}

WrappedLines NewsLines(const std::string& post) {
    return WrappedLines(post, kNewsWidth, [](std::string_view piece) {
        return Fonts::Get().Measure(piece, kNewsFontSize, false).x;
    });
}

// Opening a post: the first page of a post of range(0) bytes.
void BM_LongPostFirstPage(benchmark::State& state) {
    const std::string post = Post(state.range(0));
    for (auto _ : state) {
        WrappedLines lines = NewsLines(post);
        benchmark::DoNotOptimize(lines.Lines(0, kPage));
    }
}
BENCHMARK(BM_LongPostFirstPage)->Arg(100 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

// Paging down through a post, page after page, as the Page Down key does.
void BM_LongPostPageDown(benchmark::State& state) {
    const std::string post = Post(1 << 20);
    WrappedLines lines = NewsLines(post);
    std::size_t first = 0;
    for (auto _ : state) {
        if (lines.Lines(first, kPage).size() < kPage) {
            first = 0;
        }
        first += kPage;
    }
}
BENCHMARK(BM_LongPostPageDown)->Unit(benchmark::kMicrosecond);

// The End key: the whole post laid out, once.
void BM_LongPostWholeLayout(benchmark::State& state) {
    const std::string post = Post(state.range(0));
    for (auto _ : state) {
        WrappedLines lines = NewsLines(post);
        benchmark::DoNotOptimize(lines.Count());
    }
}
BENCHMARK(BM_LongPostWholeLayout)->Arg(100 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

// Text measured in range(0) sizes in turn, in both faces, as labels that change together are
// laid out and drawn: within the sizes a face keeps open, and beyond them, where each size
// asked for is set anew.
void BM_ShortTextInTurnOfSizes(benchmark::State& state) {
    const int kinds = static_cast<int>(state.range(0));
    int next = 0;
    for (auto _ : state) {
        const int size = 20 + 7 * (next++ % kinds);
        const bool bold = (next / kinds) % 2 == 1;
        benchmark::DoNotOptimize(Fonts::Get().Measure("12,345,678 glimbos", size, bold));
    }
}
BENCHMARK(BM_ShortTextInTurnOfSizes)
    ->Arg(Fonts::kOpenPerFace)
    ->Arg(Fonts::kOpenPerFace + 1)
    ->Unit(benchmark::kMicrosecond);

#if defined(__GLIBC__)
// The heap the fonts hold on to once text has been measured in two dozen sizes, as the main
// scene's labels and their best fits ask for: counted once, as the fonts then stay open.
void BM_FontsHeldAfterTwoDozenSizes(benchmark::State& state) {
    for (auto _ : state) {
        const auto before = static_cast<double>(mallinfo2().uordblks);
        for (int size = 10; size < 58; size += 2) {
            benchmark::DoNotOptimize(Fonts::Get().Measure("12,345 glimbos", size, size % 4 == 0));
        }
        state.counters["heap_bytes"] = static_cast<double>(mallinfo2().uordblks) - before;
    }
}
BENCHMARK(BM_FontsHeldAfterTwoDozenSizes)->Iterations(1)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
