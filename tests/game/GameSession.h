#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/core/AtomicFile.h"
#include "engine/driver/GameRunner.h"
#include "game/GlimboGame.h"
#include "game/save/Season3SaveNrbf.h"
#include "tests/engine/PinnedDate.h"
#include "tests/engine/ScratchFolder.h"

namespace game::testing {

// A fresh data folder per test, and play-script sessions against the real game in it.
class GameSession : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dataDir_ = engine::testing::ScratchFolder(std::string(info->test_suite_name()) + "." +
                                                  info->name());
    }

    ~GameSession() override {
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_.parent_path(), ignored);
    }

    // A headless launch in this test's data folder, on the pinned date (a script's own date
    // line wins).
    engine::LaunchOptions Options(std::uint64_t seed = 1) const {
        engine::LaunchOptions options;
        options.headless = true;
        options.dataDir = dataDir_;
        options.seed = seed;
        options.date = engine::testing::kPinnedDate;
        return options;
    }

    engine::ScriptResult Play(const std::string& script, std::uint64_t seed = 1) {
        engine::ScriptResult result = engine::RunScript(script, Options(seed), GlimboGame());
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        return result;
    }

    std::filesystem::path SavePath() const { return dataDir_ / "tappolo_SES03.dat"; }

    // What the game writes on its first launch.
    static Season3Save FirstRunSave();

    // Starts the session from a save: the first-run values with `edit` applied.
    void SeedSave(const std::function<void(Season3Save&)>& edit) {
        Season3Save save = FirstRunSave();
        edit(save);
        engine::AtomicFile::Write(SavePath(), WriteSeason3(save));
    }

    Season3Save ReadSave() const { return ReadSeason3(engine::AtomicFile::Read(SavePath())); }

    // Overrides settings for the next sessions, as a player's settings.json would.
    void Configure(const std::string& json) { std::ofstream(dataDir_ / "settings.json") << json; }

    static std::int32_t DefaultPrice(const std::string& definition);

    std::filesystem::path dataDir_;
};

// The item record of a save by definition name.
ShoppingItemSaveData& Item(Season3Save& save, const std::string& name);

}  // namespace game::testing
