/*
 * Opens the settings menu by script and checks that its switch captions and its language mark
 * follow the player's choices. The language is seeded into the save before Launch, so the game
 * starts in it. Taps then change the state, and a single frame later the printed text or the
 * button's colour must already agree.
 */
#include "engine/core/GameObject.h"
#include "engine/driver/PlayScript.h"
#include "engine/ui/Image.h"
#include "game/scenes/SceneKit.h"
#include "tests/game/LiveSession.h"

namespace game {
namespace {

class SettingsPanelTest : public testing::LiveSession {
  protected:
    // The mark is nothing but the face colour, compared for exact equality with the gold of the
    // palette. The button must exist, as the result of Find is used directly.
    static bool Marked(const char* code) {
        auto* face = engine::PlayScript::Find(std::string("Setlanguage:") + code, true)
                         ->GetComponent<engine::Image>();
        return face->color == kit::palette::kGold;
    }
};

TEST_F(SettingsPanelTest, TheSwitchesSayTheirStateInThePlayersLanguage) {
    struct Case {
        const char* language;
        // Both answers lack the leading "MusicToggle: ", which is added where they are compared.
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"EN", "Music: on\nSoundsToggle: Sounds: on\n", "Music: off\nSoundsToggle: Sounds: off\n"},
        {"SL", "Glasba: vklopljena\nSoundsToggle: Zvoki: vklopljeni\n",
         "Glasba: izklopljena\nSoundsToggle: Zvoki: izklopljeni\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        SeedSave([&c](Season3Save& save) { save.set_language = c.language; });
        Launch();
        const char* show = "print MusicToggle\nprint SoundsToggle\n";
        EXPECT_EQ(Run(std::string("wait 0.5\ntap OpenMenu:settings\nwait 1\n") + show),
                  std::string("MusicToggle: ") + c.before);
        EXPECT_EQ(Run(std::string("tap MusicToggle\ntap SoundsToggle\nframes 1\n") + show),
                  std::string("MusicToggle: ") + c.after);
        // Ends this language's run before the next is seeded; the fixture calls TearDown once more
        // after the last pass.
        TearDown();
    }
}

TEST_F(SettingsPanelTest, TheCurrentLanguagesButtonIsMarkedAndTheMarkMovesAtOnce) {
    SeedSave([](Season3Save& save) { save.set_language = "SP"; });
    Launch();
    Run("wait 0.5\ntap OpenMenu:settings\nwait 1\n");
    EXPECT_TRUE(Marked("SP"));
    EXPECT_FALSE(Marked("EN"));
    Run("tap Setlanguage:NL\nframes 1\n");
    EXPECT_TRUE(Marked("NL"));
    EXPECT_FALSE(Marked("SP"));
}

}  // namespace
}  // namespace game
