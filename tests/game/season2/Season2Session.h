#pragma once

#include <functional>
#include <string>

#include "engine/core/AtomicFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/save/Season2SaveNrbf.h"
#include "tests/game/LiveSession.h"

namespace game::testing {

// Sessions that start from a season-2 file, where the way back to the season-2 main scene
// lands on a bare stand-in when that scene is not part of this build.
class Season2Session : public LiveSession {
  protected:
    static constexpr const char* kSeason2Main = "ses2backup";

    void SeedSeason2(const std::function<void(Season2Save&)>& edit) {
        Season2Save save = NewSeason2Save();
        edit(save);
        engine::AtomicFile::Write(dataDir_ / "tappolo_standard_season2.dat", WriteSeason2(save));
    }

    static engine::GameDefinition Game() {
        engine::GameDefinition game = GlimboGame();
        game.startRun = [start = game.startRun] {
            start();
            if (!engine::SceneManager::Exists(kSeason2Main)) {
                engine::SceneManager::Register(
                    kSeason2Main, [] { engine::GameObject::Create("season2MainStandIn"); });
            }
        };
        return game;
    }

    // A whole run, from launch to leaving, playing `script`.
    std::string PlayRun(const std::string& script) {
        engine::ScriptResult result = engine::RunScript(script, Options(), Game());
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        return result.output;
    }
};

}  // namespace game::testing
