/*
 * Plays scripted sessions against a seeded save and compares what the script prints of the message
 * text. SetUp stores a save with the welcome already seen, so no greeting stands before the
 * messages under test; the welcome test turns that flag back. The scripts lean on the display
 * times noted below: a wait of 1 s lands inside the first message's stay, and each further 3 s
 * lands inside the next one's.
 */
#include "engine/core/LogCapture.h"
#include "tests/game/GameSession.h"

namespace game {
namespace {

// The main scene's kinds: "msg" stays 2 s, "ad" 4 s; each slide takes 0.5 s, so a message
// that follows a "msg" appears 3 s after it.
class NotificationManagerTest : public testing::GameSession {
  protected:
    void SetUp() override {
        GameSession::SetUp();
        SeedWelcomed();
    }
    // Every switch on, the welcome already seen.
    void SeedWelcomed() {
        SeedSave([](Season3Save& save) { save.displayedWelcome = true; });
    }
};

const std::string kToSettings = "wait 0.2\ntap OpenMenu:settings\nwait 0.6\n";
const std::string kShown = "print notificationMSG\n";

TEST_F(NotificationManagerTest, MessagesTakeTurnsAndARepeatedTextIsShownOnce) {
    struct Case {
        const char* what;
        std::string taps;
        std::string shown;
    };
    // In the second case the three sound taps ask for "Sounds off", "Sounds on" and "Sounds off"
    // again; the last is dropped because its text is still waiting. The fourth print, 10 s after
    // the taps, therefore finds no new message and reads "Sounds on" once more: the text stays set
    // after the message has gone.
    const Case cases[] = {
        {"three texts one after another",
         "tap MusicToggle\ntap SoundsToggle\ntap GraphicsToggle\nwait 1\n" + kShown + "wait 3\n" +
             kShown + "wait 3\n" + kShown,
         "Music off\nSounds off\nGraphics off\n"},
        {"a text already waiting is not queued again",
         "tap MusicToggle\ntap SoundsToggle\ntap SoundsToggle\ntap SoundsToggle\nwait 1\n" +
             kShown + "wait 3\n" + kShown + "wait 3\n" + kShown + "wait 3\n" + kShown,
         "Music off\nSounds off\nSounds on\nSounds on\n"},
        {"the same text comes again after it has gone",
         "tap MusicToggle\nwait 3.5\ntap MusicToggle\ntap MusicToggle\nwait 1\n" + kShown +
             "wait 3\n" + kShown,
         "Music on\nMusic off\n"},
        {"a skip shows the next at once",
         "tap MusicToggle\ntap SoundsToggle\ntap GraphicsToggle\nwait 1\ntap SkipNotification\n" +
             kShown + "tap SkipNotification\n" + kShown,
         "Sounds off\nGraphics off\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string expected;
        // Each line keeps its newline, so "Music off\n" becomes "notificationMSG: Music off\n". A
        // last line without a newline would be dropped.
        for (std::size_t start = 0, end; (end = c.shown.find('\n', start)) != std::string::npos;
             start = end + 1) {
            expected += "notificationMSG: " + c.shown.substr(start, end - start + 1);
        }
        // The toggles flip what the save holds, so each case needs the switches on again; after
        // the first case a music tap would otherwise say "Music on".
        SeedWelcomed();
        EXPECT_EQ(Play(kToSettings + c.taps).output, expected);
    }
}

TEST_F(NotificationManagerTest, TheVideoOfferAsksFirstThenLoadsOrSaysAtOnceThereIsNoVideo) {
    struct Case {
        const char* what;
        const char* settings;
        std::string accepted;
    };
    const Case cases[] = {
        {"a video ready", "{}", "Loading..."},
        {"no video", R"({"adsAvailable": false})", "No video right now. Try again later."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Configure(c.settings);
        engine::LogCapture log;
        // The second tap counts as a yes only once the offer is on show, hence the wait between
        // the two.
        auto result = Play(
            "wait 0.2\ntap BTN_Display:freeglimbos\nprint notificationMSG\nwait 1\n"
            "tap BTN_Display:freeglimbos\nprint notificationMSG\n");
        EXPECT_EQ(result.output,
                  "notificationMSG: Tap again to watch a video for free glimbos!\n"
                  "notificationMSG: " +
                      c.accepted + "\n");
        // The accepted offer logs this in both cases, even when there is no video to play.
        EXPECT_TRUE(log.Contains("Achievement gsa_7Kq2dev"));
    }
}

TEST_F(NotificationManagerTest, TheOfferWaitsBehindAnotherMessageAndATapThenOffersAgain) {
    engine::LogCapture log;
    // Both taps fall while "Music off" is on show, so the second merely asks for an offer that is
    // already waiting.
    auto result = Play(kToSettings +
                       "tap MusicToggle\ntap BTN_Display:freeglimbos\ntap BTN_Display:freeglimbos\n"
                       "print notificationMSG\nwait 3\nprint notificationMSG\n");
    EXPECT_EQ(result.output,
              "notificationMSG: Music off\n"
              "notificationMSG: Tap again to watch a video for free glimbos!\n");
    EXPECT_FALSE(log.Contains("Achievement gsa_7Kq2dev")) << "no video before the offer is shown";
}

TEST_F(NotificationManagerTest, TheWelcomeIsShownOncePerSave) {
    SeedSave([](Season3Save& save) { save.displayedWelcome = false; });
    EXPECT_EQ(Play("wait 0.2\n" + kShown).output, "notificationMSG: Welcome to season 3!\n");
    EXPECT_TRUE(ReadSave().displayedWelcome);
    // The label is still empty after 3 s, so the flag written by the first session held the
    // welcome back.
    EXPECT_EQ(Play("wait 3\n" + kShown).output, "notificationMSG: \n");
}

}  // namespace
}  // namespace game
