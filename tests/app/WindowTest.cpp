#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/app/ChildProcess.h"
#include "tests/game/GameSession.h"

namespace game {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* kVirtualDisplay = "/usr/bin/Xvfb";

// Test processes run side by side, and two virtual displays starting at the same moment can
// take the same display number: one display at a time, across processes.
class DisplayTurn {
  public:
    DisplayTurn() : fd_(open("/tmp/glimbo-tests-display.lock", O_CREAT | O_RDWR, 0666)) {
        if (fd_ >= 0)
            flock(fd_, LOCK_EX);
    }
    ~DisplayTurn() {
        if (fd_ >= 0)
            close(fd_);
    }
    DisplayTurn(const DisplayTurn&) = delete;
    DisplayTurn& operator=(const DisplayTurn&) = delete;

  private:
    int fd_;
};

// The built game in a real window, on a virtual display of its own.
class WindowTest : public testing::GameSession {
  protected:
    // The display's name (":N"), or "" when the virtual display did not start.
    std::string StartDisplay() {
        if (!std::filesystem::exists(kVirtualDisplay))
            return "";
        std::string printed = display_.WaitForOutput("\n");
        return display_.Started() && !printed.empty() && printed.back() == '\n'
                   ? ":" + printed.substr(0, printed.size() - 1)
                   : "";
    }

    DisplayTurn turn_;  // taken before the display starts, given back after it has gone
    // Xvfb prints the number of the display it found free on its standard output.
    testing::ChildProcess display_{
        {kVirtualDisplay, "-displayfd", "1", "-screen", "0", "640x960x24", "-nolisten", "tcp"}};
};

// A virtual display has no GPU behind it, so the window must not draw through a GL
// rasteriser that only emulates one.
TEST_F(WindowTest, AWindowOnAVirtualDisplayDrawsInSoftwareAndKeepsGameAndPlaceWhenStopped) {
    std::string display = StartDisplay();
    if (display.empty())
        GTEST_SKIP() << "no virtual display (" << kVirtualDisplay << ") on this machine";
    const std::string game = (std::filesystem::path(GLIMBO_BINARY_DIR) / "glimbo").string();
    // The desktop libraries a window loads keep a little memory to the end of the process.
    testing::ChildProcess window(
        {game, "--data-dir", dataDir_.string(), "--date", engine::testing::kPinnedDateOption,
         "--log"},
        {"DISPLAY=" + display, "SDL_RENDER_DRIVER=", "ASAN_OPTIONS=detect_leaks=0"});
    ASSERT_TRUE(window.Started());
    const std::string output = window.WaitForOutput("game saved");
    EXPECT_THAT(output, HasSubstr("Renderer software"));
    // A machine without sound says so in one line of its own, not in the sound library's.
    EXPECT_THAT(output, Not(HasSubstr("ALSA lib")));
    window.Signal(SIGTERM);
    EXPECT_EQ(window.WaitForExit(), 128 + SIGTERM);
    EXPECT_EQ(ReadSave().glimbos, 0);
    std::ifstream prefs(dataDir_ / "prefs.json");
    std::string kept((std::istreambuf_iterator<char>(prefs)), std::istreambuf_iterator<char>());
    EXPECT_THAT(kept, HasSubstr("\"window.width\""));
}

// The window's first picture is the main scene, and the sound device, which takes a while to
// open, waits until that picture is up.
TEST_F(WindowTest, TheFirstPictureIsTheMainSceneAndSoundStartsAfterIt) {
    std::string display = StartDisplay();
    if (display.empty())
        GTEST_SKIP() << "no virtual display (" << kVirtualDisplay << ") on this machine";
    const std::string game = (std::filesystem::path(GLIMBO_BINARY_DIR) / "glimbo").string();
    testing::ChildProcess window({game, "--data-dir", dataDir_.string(), "--date",
                                  engine::testing::kPinnedDateOption, "--log"},
                                 {"DISPLAY=" + display, "SDL_RENDER_DRIVER=",
                                  "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"});
    ASSERT_TRUE(window.Started());
    const std::string sound = "udio device";  // "Audio device open", or "No audio device"
    const std::string output = window.WaitForOutput(sound);
    const auto firstShown = output.find("First frame of ");
    ASSERT_NE(firstShown, std::string::npos) << output;
    EXPECT_EQ(output.substr(firstShown, 19), "First frame of SES3");
    EXPECT_LT(firstShown, output.find(sound));
    window.Signal(SIGTERM);
    EXPECT_EQ(window.WaitForExit(), 128 + SIGTERM);
}

// A script plays in the window as a player would, and the window is the player's afterwards.
TEST_F(WindowTest, AScriptPlaysInTheWindowWhichThenStaysOpen) {
    std::string display = StartDisplay();
    if (display.empty())
        GTEST_SKIP() << "no virtual display (" << kVirtualDisplay << ") on this machine";
    const std::filesystem::path script = dataDir_ / "taps.txt";
    std::ofstream(script) << "wait 0.3\ntap glimbo 3\nwait 0.2\nvar glimboReader\n";
    const std::string game = (std::filesystem::path(GLIMBO_BINARY_DIR) / "glimbo").string();
    testing::ChildProcess window(
        {game, "--data-dir", dataDir_.string(), "--date", engine::testing::kPinnedDateOption,
         "--script", script.string(), "--log"},
        {"DISPLAY=" + display, "SDL_RENDER_DRIVER=", "ASAN_OPTIONS=detect_leaks=0"});
    ASSERT_TRUE(window.Started());
    EXPECT_THAT(window.WaitForOutput("glimboReader: 3\n"), HasSubstr("Renderer software"));
    // Stopped, not ended by itself when the script did.
    window.Signal(SIGTERM);
    EXPECT_EQ(window.WaitForExit(), 128 + SIGTERM);
    EXPECT_EQ(ReadSave().glimbos, 3);
}

}  // namespace
}  // namespace game
