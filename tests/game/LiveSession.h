#pragma once

#include <memory>
#include <sstream>
#include <string>

#include "engine/backend/Application.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/SceneManager.h"
#include "engine/driver/GameRunner.h"
#include "engine/driver/PlayScript.h"
#include "tests/game/GameSession.h"

namespace game::testing {

// A play-script session that stays open, so a test can look at the game's objects between
// script lines (the mixer, a music source, a component's state).
class LiveSession : public GameSession {
  protected:
    void TearDown() override {
        script_.reset();
        app_.reset();
    }

    // Launches the game as the driver does and runs its first frame.
    void Launch(std::uint64_t seed = 1, engine::GameDefinition game = GlimboGame()) {
        ASSERT_EQ(engine::StartRun(Options(seed), game, lock_), "");
        auto backend = std::make_unique<engine::HeadlessBackend>();
        backend_ = backend.get();
        app_ = std::make_unique<engine::Application>(std::move(backend));
        script_ = std::make_unique<engine::PlayScript>(*app_, *backend_, out_);
        engine::SceneManager::LoadScene(game.firstScene);
        app_->RunFrame();
    }

    // Runs script lines and returns what they printed.
    std::string Run(const std::string& lines) {
        out_.str("");
        std::istringstream in(lines);
        std::ostringstream err;
        EXPECT_EQ(script_->Run(in, err), 0) << err.str();
        return out_.str();
    }

    void Frame() { app_->RunFrame(); }

    engine::FolderLock lock_;
    std::unique_ptr<engine::Application> app_;
    engine::HeadlessBackend* backend_ = nullptr;
    std::ostringstream out_;
    std::unique_ptr<engine::PlayScript> script_;
};

}  // namespace game::testing
