#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/HeadlessGame.h"
#include "game/core/GameManager.h"
#include "game/core/VariableReader.h"
#include "game/save/SavingSES.h"
#include "game/shop/ShopCatalog.h"
#include "game/shop/ShoppingItem.h"

namespace {

using bench::HeadlessGame;

// A first start as a player has it: a new process, no save, nothing synthesised yet, up to
// the end of the main scene's first frame (the boot scene's frame, then the main scene's).
void BM_FirstStartToFirstMainSceneFrame(benchmark::State& state) {
    const std::filesystem::path game =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "glimbo";
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("glimbo-bench-first-start-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path script = folder / "first-frame.txt";
    std::ofstream(script) << "frames 1\n";
    const std::string data = (folder / "data").string();
    const std::string scriptPath = script.string();
    const char* argv[] = {"glimbo", "--headless", "--data-dir",       data.c_str(), "--seed",
                          "1",      "--script",   scriptPath.c_str(), nullptr};
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(data);
        state.ResumeTiming();
        pid_t child = 0;
        if (posix_spawn(&child, game.c_str(), nullptr, nullptr, const_cast<char**>(argv),
                        environ) != 0) {
            state.SkipWithError("cannot start the game");
            break;
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game failed");
            break;
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FirstStartToFirstMainSceneFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// A settled main scene: the welcome has come and gone, the save loop runs.
void BM_Ses3IdleFrame(benchmark::State& state) {
    HeadlessGame game;
    game.Frames(600);
    for (auto _ : state) {
        game.app().RunFrame();
    }
}
BENCHMARK(BM_Ses3IdleFrame)->Unit(benchmark::kMicrosecond);

void BM_Ses3AutoTapperAtTenFrame(benchmark::State& state) {
    HeadlessGame game;
    game::ShopCatalog::Find("AutoTapper")->itemLevel = 10;
    game::GameManager::Instance()->EnableAutoTap(0.1f);
    game.Frames(600);
    for (auto _ : state) {
        game.app().RunFrame();
    }
}
BENCHMARK(BM_Ses3AutoTapperAtTenFrame)->Unit(benchmark::kMicrosecond);

// Each save holds one more glimbo than the last, so its bytes differ and it is written and
// synced, as a player's save is.
void BM_SaveNewSave(benchmark::State& state) {
    HeadlessGame game;
    engine::BigInteger& glimbos = game::VariableReader::Instance()->glimboReader;
    for (auto _ : state) {
        glimbos = glimbos + 1;
        game::SavingSES::Instance()->Save();
    }
}
BENCHMARK(BM_SaveNewSave)->Unit(benchmark::kMicrosecond);

void BM_LoadNewSave(benchmark::State& state) {
    HeadlessGame game;
    for (auto _ : state) {
        game::SavingSES::Instance()->LoadSave();
    }
}
BENCHMARK(BM_LoadNewSave)->Unit(benchmark::kMicrosecond);

// A player's tap, with its bounces and (from the sixth in a second) shakes; a frame now
// and then lets the bounces finish as they would.
void BM_ClickGlimbo(benchmark::State& state) {
    HeadlessGame game;
    game::GameManager& manager = *game::GameManager::Instance();
    int taps = 0;
    for (auto _ : state) {
        manager.ClickGlimbo(false);
        if (++taps % 6 == 0) {
            state.PauseTiming();
            game.app().RunFrame();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_ClickGlimbo);

}  // namespace
