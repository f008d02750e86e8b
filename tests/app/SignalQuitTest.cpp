#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/engine/RealTimeDeadline.h"
#include "tests/game/GameSession.h"

extern char** environ;

namespace game {
namespace {

// The built game, headless, reading its script from a pipe the test holds open.
class SignalQuitTest : public testing::GameSession {
  protected:
    void TearDown() override {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        ::close(in_);
        ::close(out_);
    }

    void Launch() {
        const std::string game = (std::filesystem::path(GLIMBO_BINARY_DIR) / "glimbo").string();
        const std::string dataDir = dataDir_.string();
        std::vector<const char*> args = {game.c_str(),    "--headless", "--data-dir",
                                         dataDir.c_str(), "--seed",     "1",
                                         "--script",      "-",          nullptr};
        int in[2], out[2];
        ASSERT_EQ(::pipe(in), 0);
        ASSERT_EQ(::pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        for (int fd : {in[0], in[1], out[0], out[1]}) {
            posix_spawn_file_actions_addclose(&actions, fd);
        }
        ASSERT_EQ(::posix_spawn(&pid_, game.c_str(), &actions, nullptr,
                                const_cast<char* const*>(args.data()), environ),
                  0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        in_ = in[1];
        out_ = out[0];
        ::fcntl(out_, F_SETFL, O_NONBLOCK);
    }

    void Send(const std::string& lines) {
        ASSERT_EQ(::write(in_, lines.data(), lines.size()), ssize_t(lines.size()));
    }

    // What the game printed, once it has printed `expected`.
    std::string WaitForOutput(const std::string& expected) {
        std::string output;
        engine::test::RealTimeDeadline().StepUntil(
            [&] { return output.find(expected) != std::string::npos; },
            [&] {
                char buffer[256];
                ssize_t got = ::read(out_, buffer, sizeof buffer);
                output.append(buffer, got > 0 ? std::size_t(got) : 0);
            });
        return output;
    }

    // The exit status, or -1 when the game did not end by itself.
    int WaitForExit() {
        int status = 0;
        bool ended = engine::test::RealTimeDeadline().StepUntil(
            [&] { return ::waitpid(pid_, &status, WNOHANG) == pid_; }, [] {});
        if (!ended || !WIFEXITED(status)) {
            return -1;
        }
        pid_ = -1;
        return WEXITSTATUS(status);
    }

    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
};

// The game waits for its next script line, as a windowed game waits for the player.
TEST_F(SignalQuitTest, ATerminatedGameSavesBeforeItEnds) {
    Launch();
    Send("wait 0.5\ntap glimbo 50\nvar glimboReader\n");
    EXPECT_EQ(WaitForOutput("glimboReader: 50\n"), "glimboReader: 50\n");
    ::kill(pid_, SIGTERM);
    EXPECT_EQ(WaitForExit(), 128 + SIGTERM);
    EXPECT_EQ(ReadSave().glimbos, 50);
}

}  // namespace
}  // namespace game
