/*
 * Checks how the game chooses its language, looks up texts in it and shows a change. The first
 * fixture builds an AppLanguage by hand with two tiny assets and calls it directly. The second
 * plays whole sessions, where the code comes from the save or, on a first launch, from the device.
 * A change in the main scene goes through the loader, while elsewhere the registered labels are
 * refreshed in place. The code in use and the lookups are static, so the first fixture starts with
 * state::NewRun.
 */
#include "game/lang/AppLanguage.h"

#include <filesystem>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/Label.h"
#include "game/lang/LANGTextUIs.h"
#include "game/lang/SetTextLang.h"
#include "game/state/RunState.h"
#include "tests/engine/EngineTest.h"
#include "tests/game/GameSession.h"

namespace game {
namespace {

class AppLanguageTest : public engine::testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        state::NewRun();
        language_ = &engine::GameObject::Create("AppLanguage").AddComponent<AppLanguage>();
        // Dutch lacks "only english" so that a lookup has to fall back to English. The other
        // languages get no asset, which the tests for missing ones rely on.
        language_->EN = LanguageAsset{{"hello", "only english"}, {"Hello", "Only English"}};
        language_->NL = LanguageAsset{{"hello"}, {"Hallo"}};
    }

    engine::Label& LabelNamed(const char* name) {
        return engine::GameObject::Create(name).AddComponent<engine::Label>();
    }

    AppLanguage* language_ = nullptr;
};

TEST_F(AppLanguageTest, LookupsTryTheLanguageThenEnglishThenTheKeyItself) {
    EXPECT_EQ(AppLanguage::GetLanguageKeyString("hello"), "") << "nothing before a language is set";
    struct Case {
        const char* code;
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"NL", "hello", "Hallo"},
        {"NL", "only english", "Only English"},
        {"NL", "Hello", "Hello"},  // keys match case-sensitively
        {"NL", "missing", "missing"},
        {"XX", "hello", "Hallo"},  // an unknown code keeps the texts in use
        {"EN", "hello", "Hello"},
        {"SL", "hello", ""},  // a language without an asset has no texts at all
    };
    // The rows run in order on one AppLanguage and depend on it: XX answers "Hallo" only because
    // NL was set before it. SetLanguage stores even an unknown code. SL, a known code without an
    // asset, drops the texts, so not even the English fallback answers.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.key);
        language_->SetLanguage(c.code);
        EXPECT_EQ(AppLanguage::set_language, c.code);
        EXPECT_EQ(AppLanguage::GetLanguageKeyString(c.key), c.text);
    }
}

TEST_F(AppLanguageTest, AtTheEndOfItsFirstFrameItAppliesTheSavedCodeAndReportsItsAssets) {
    // Only the static code is set here, without SetLanguage, so the texts have to be applied by
    // the component itself during its first frame.
    AppLanguage::set_language = "NL";
    engine::LogCapture log;
    Frames(1);
    EXPECT_EQ(AppLanguage::GetLanguageKeyString("hello"), "Hallo");
    EXPECT_TRUE(log.Contains("APPLANG::::::::set_language::::::::NL"));
    // The 2 matches the two entries of the English asset. The report still calls currentLanguage
    // null although the lookup above works by now, so it is written before the texts are applied.
    EXPECT_TRUE(log.Contains("APPLANG::::::::EN::::::::2"));
    EXPECT_TRUE(log.Contains("APPLANG::::::::SL is null"));
    EXPECT_TRUE(log.Contains("APPLANG::::::::currentLanguage is null"));
}

TEST_F(AppLanguageTest, OutsideTheMainSceneAChangeRefreshesTheRegisteredLabelsOnly) {
    engine::Label& registered = LabelNamed("registered");
    engine::Label& own = LabelNamed("own");
    auto& labels = engine::GameObject::Create("labels").AddComponent<LANGTextUIs>();
    // Both labels are given "HELLO". The registered one is looked up as "hello" and finds "Hello";
    // the other finds no such key and shows the key itself.
    labels.textUIs.push_back({"HELLO", engine::RefTo(&registered)});  // lower-cased when looked up
    own.gameObject().AddComponent<SetTextLang>().key = "HELLO";       // used as written
    Seconds(0.2);
    EXPECT_EQ(registered.text, "Hello");
    EXPECT_EQ(own.text, "HELLO");

    engine::LogCapture log;
    language_->SetLanguage("NL");
    // No frame has run since SetLanguage, so the call itself must have refreshed the label.
    EXPECT_EQ(registered.text, "Hallo");
    EXPECT_FALSE(log.Contains("LoadSceneAsync"));
}

// Going home through the loader builds the main scene again in the new language.
class LanguageSessionTest : public testing::GameSession {};

TEST_F(LanguageSessionTest, ChangingTheLanguageInTheMainSceneSaysLoadingAndReloadsIt) {
    SeedSave([](Season3Save& save) { save.displayedWelcome = true; });
    engine::LogCapture log;
    // The lines before "wait 6" catch the loading message, which is already Russian because the
    // new texts apply before the scene is rebuilt. Those after it see the new scene, where the
    // settings menu that was open is closed again.
    auto result = Play(
        "wait 0.2\ntap OpenMenu:settings\nwait 0.6\ntap Setlanguage:RU\n"
        "print notificationMSG\nactive loadHome\nprint loadHome\nwait 6\n"
        "active loadHome\nactive settingsMenu\nprint levelText\nprint OpenMenu:shop\n");
    EXPECT_EQ(result.output,
              "notificationMSG: Загрузка...\nloadHome: true\nloadHome: Загрузка...\n"
              "loadHome: false\nsettingsMenu: false\nlevelText: Уровень:1\n"
              "OpenMenu:shop: Магазин\n");
    EXPECT_TRUE(log.Contains("NOW LOADING: HomeLoader"));
    EXPECT_EQ(ReadSave().set_language, "RU");
}

TEST_F(LanguageSessionTest, TheSavedLanguageIsUsedFromTheStartWithoutAReload) {
    // displayedWelcome is left unset on purpose here, as the expected output includes the welcome
    // notification in Dutch.
    SeedSave([](Season3Save& save) { save.set_language = "NL"; });
    engine::LogCapture log;
    EXPECT_EQ(Play("wait 0.3\nprint OpenMenu:shop\nprint notificationMSG\n").output,
              "OpenMenu:shop: Winkel\nnotificationMSG: Welkom in seizoen 3!\n");
    EXPECT_FALSE(log.Contains("NOW LOADING: HomeLoader"));
}

// A first launch speaks the device's first language that the game knows; a saved choice
// always wins over the device.
TEST_F(LanguageSessionTest, AFirstLaunchTakesTheDeviceLanguageAndASavedChoiceWins) {
    // An empty locale is a device that names no language, and an empty saved is a first launch
    // without a save file. Locales are accepted with an underscore or a hyphen, and their codes
    // differ from the game's: es-AR becomes SP.
    struct Case {
        const char* what;
        std::optional<std::string> locale;
        std::optional<std::string> saved;
        const char* code;
        const char* shop;
    };
    const Case cases[] = {
        {"Russian device", "ru_RU", {}, "RU", "Магазин"},
        {"Spanish of Argentina", "es-AR", {}, "SP", "Tienda"},
        {"Brazilian Portuguese", "pt_BR", {}, "PT", "Loja"},
        {"a language the game lacks", "de_DE", {}, "EN", "Shop"},
        {"a device that names none", {}, {}, "EN", "Shop"},
        {"saved Dutch on a Russian device", "ru_RU", "NL", "NL", "Winkel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each session writes its language to the save, so a file left from the case before would
        // count as a saved choice and win over the device.
        std::filesystem::remove(SavePath());
        if (c.saved) {
            SeedSave([&](Season3Save& save) { save.set_language = *c.saved; });
        }
        engine::LaunchOptions options = Options();
        options.locale = c.locale;
        auto result = engine::RunScript("wait 0.3\nprint OpenMenu:shop\n", options, GlimboGame());
        EXPECT_EQ(result.output, std::string("OpenMenu:shop: ") + c.shop + "\n");
        // The code taken from the device is saved as well, so from the next launch on it is a
        // saved choice.
        EXPECT_EQ(ReadSave().set_language, c.code);
    }
}

}  // namespace
}  // namespace game
