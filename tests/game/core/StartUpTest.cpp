/*
 * Checks what the start of the game and of its main scene sets up from the date and the save: the
 * music track, snow, volumes, particles and hat. It also covers the settings buttons that change
 * or use these. Tests seed a save, launch, and read the result from printed lines, engine state or
 * the written save. Those that loop over several starts call TearDown themselves, so that each
 * round launches anew.
 */
#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Decibels.h"
#include "engine/audio/Mixer.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Platform.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "game/audio/MusicTracks.h"
#include "game/core/GameManager.h"
#include "game/effects/TappoloParticles.h"
#include "tests/game/LiveSession.h"

namespace game {
namespace {

class StartUpTest : public testing::LiveSession {
  protected:
    // The starting 1234 matches no expected volume, so a failed lookup cannot pass as a real
    // value.
    float MixerValue(const char* parameter) {
        float value = 1234;
        EXPECT_TRUE(engine::Mixer().GetFloat(parameter, value)) << parameter;
        return value;
    }

    // Runs frames until the main scene has run `frames` frames of its own.
    void RunMainSceneFrames(int frames) {
        // Gives up after 100 frames. The ASSERT leaves only this helper, so the calling test still
        // runs on after the failure.
        for (int guard = 0; engine::SceneManager::ActiveScene() != "SES3"; ++guard) {
            ASSERT_LT(guard, 100) << "the main scene never became active";
            Frame();
        }
        for (int i = 0; i < frames; ++i) {
            Frame();
        }
    }
};

TEST_F(StartUpTest, DecemberFromTheFifthShowsSnowAndPlaysTheDecemberTrack) {
    struct Case {
        const char* date;
        bool december;
    };
    // The dates sit on both sides of each edge: 4 and 5 December, 31 December and 1 January. 30
    // November has a day past the fifth in the wrong month, so a check of the day alone would
    // fail.
    for (Case c : {Case{"2026-12-04", false}, Case{"2026-12-05", true}, Case{"2026-12-31", true},
                   Case{"2027-01-01", false}, Case{"2026-11-30", false}}) {
        SCOPED_TRACE(c.date);
        Launch();
        engine::LogCapture log;
        // The date is set before the scene is loaded again, because the start of the scene picks
        // the snow and the track.
        EXPECT_EQ(Run(std::string("date ") + c.date + "\nscene SES3\nwait 0.2\nactive snow\n"),
                  std::string("snow: ") + (c.december ? "true\n" : "false\n"));
        const auto& playing = GameManager::Instance()->bgmusicSource;
        ASSERT_TRUE(playing);
        EXPECT_EQ(playing->Clip(), c.december ? MusicTracks::December() : MusicTracks::Normal());
        EXPECT_TRUE(playing->IsPlaying());
        // This message is expected on the days outside the season and must be absent within it.
        EXPECT_EQ(log.Contains("Glimbo x mas"), !c.december);
        TearDown();
    }
}

TEST_F(StartUpTest, MusicAndSoundsOffAreSilentFromTheFirstFrameAndToggleBackOn) {
    SeedSave([](Season3Save& save) {
        save.music = false;
        save.fxs = false;
        save.displayedWelcome = true;
    });
    // Both volumes are first set to the value that means on, so the -99 read later must come from
    // this start and not from an earlier test.
    engine::Mixer().SetFloat("bgmusic", 0);
    engine::Mixer().SetFloat("fxs", 0);
    Launch();
    RunMainSceneFrames(1);
    EXPECT_EQ(MixerValue("bgmusic"), -99);
    EXPECT_EQ(MixerValue("fxs"), -99);

    EXPECT_EQ(Run("tap OpenMenu:settings\nwait 0.6\ntap MusicToggle\nprint notificationMSG\n"),
              "notificationMSG: Music on\n");
    EXPECT_EQ(MixerValue("bgmusic"), 0);
    // Turning the music on must leave the sounds muted.
    EXPECT_EQ(MixerValue("fxs"), -99);
    EXPECT_TRUE(ReadSave().music) << "a toggle saves at once";
}

TEST_F(StartUpTest, EachToggleFlipsItsFlagShowsItsTextAndSaves) {
    struct Case {
        const char* button;
        const char* field;
        const char* offText;
        const char* onText;
        // A pointer to member lets one loop read a different flag of the save in each case.
        bool Season3Save::*saved;
    };
    const Case cases[] = {
        {"MusicToggle", "music", "Music off", "Music on", &Season3Save::music},
        {"SoundsToggle", "fxs", "Sounds off", "Sounds on", &Season3Save::fxs},
        {"GraphicsToggle", "graphics", "Graphics off", "Graphics on", &Season3Save::graphics},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        SeedSave([](Season3Save& save) { save.displayedWelcome = true; });
        Launch();
        std::string tap = std::string("tap ") + c.button + "\n";
        EXPECT_EQ(Run("wait 0.2\ntap OpenMenu:settings\nwait 0.6\n" + tap + "var " + c.field +
                      "\nprint notificationMSG\n"),
                  std::string(c.field) + ": false\nnotificationMSG: " + c.offText + "\n");
        EXPECT_FALSE(ReadSave().*c.saved);
        EXPECT_EQ(Run(tap + "wait 3.1\nprint notificationMSG\n"),
                  std::string("notificationMSG: ") + c.onText + "\n");
        EXPECT_TRUE(ReadSave().*c.saved);
        TearDown();
    }
}

TEST_F(StartUpTest, GraphicsOffAtStartTurnsTheParticlesOffAndAMainSceneStartTurnsThemOn) {
    for (bool graphics : {false, true}) {
        SCOPED_TRACE(graphics);
        // The flag is static and outlives a session. Setting it to the opposite first means that a
        // start which never wrote it would fail in both rounds.
        TappoloParticles::enable = !graphics;
        SeedSave([&](Season3Save& save) { save.graphics = graphics; });
        Launch();
        Run("wait 0.3\n");
        EXPECT_EQ(TappoloParticles::enable, graphics);
        TearDown();
    }
}

TEST_F(StartUpTest, RatingAndMoreGamesOpenTheirStoreAddresses) {
    Launch();
    // The list may already hold addresses from earlier, so the new ones are found by counting from
    // its old size.
    std::size_t before = engine::Platform::OpenedUrls().size();
    Run("wait 0.2\ntap OpenMenu:settings\nwait 0.6\ntap RateGame\ntap MoreGamesClick\n");
    const auto& opened = engine::Platform::OpenedUrls();
    // Stops here if an address is absent, as the lines below index the list.
    ASSERT_EQ(opened.size(), before + 2);
    EXPECT_EQ(opened[before], engine::Settings::GetString("rateGameUrl"));
    EXPECT_EQ(opened[before + 1], engine::Settings::GetString("moreGamesUrl"));
}

TEST_F(StartUpTest, TheHatIsWornExactlyWhenItIsEquipped) {
    for (bool equipped : {false, true}) {
        SCOPED_TRACE(equipped);
        SeedSave([&](Season3Save& save) { save.equippedSEShat = equipped; });
        Launch();
        EXPECT_EQ(Run("wait 0.2\nactive hatObject\n"),
                  std::string("hatObject: ") + (equipped ? "true\n" : "false\n"));
        TearDown();
    }
}

}  // namespace
}  // namespace game
