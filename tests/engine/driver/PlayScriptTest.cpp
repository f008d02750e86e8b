#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/driver/GameRunner.h"
#include "engine/driver/PlayScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tests/engine/ScratchFolder.h"

namespace engine {
namespace {

// Counts taps on a button and reports what the player did with the pointer and keys.
class Probe : public Component {
  public:
    Label* label = nullptr;
    int taps = 0;
    void Update() override {
        if (Input::GetKeyDown("h"))
            label->text = "key h";
        if (Input::GetMouseButtonUp())
            label->text = "swiped to " + std::to_string(int(Input::mousePosition().x));
    }
};

void BuildMenu() {
    GameObject& root = GameObject::Create("root");
    root.rect().Stretch();
    GameObject& counter = GameObject::Create("counter", &root);
    auto& label = counter.AddComponent<Label>();
    label.text = "0";
    auto& probe = counter.AddComponent<Probe>();
    probe.label = &label;

    GameObject& panel = GameObject::Create("shopPanel", &root);
    panel.AddComponent<Image>();
    panel.SetActive(false);

    GameObject& open = GameObject::Create("OpenMenu:shop", &root);
    open.AddComponent<Image>();
    open.AddComponent<Button>().onClick.AddListener([&panel, &probe, &label] {
        panel.SetActive(!panel.activeSelf());
        label.text = std::to_string(++probe.taps);
    });
    GameObject::Create("plain", &root);

    // Three targets of one name, the last one down: only the two that are up can be hit.
    auto& hits = GameObject::Create("hits", &root).AddComponent<Label>();
    hits.text = "0";
    for (int i = 0; i < 3; ++i) {
        GameObject& mole = GameObject::Create("mole", &root);
        mole.AddComponent<Image>();
        mole.AddComponent<Button>().onClick.AddListener(
            [&hits] { hits.text = std::to_string(std::stoi(hits.text) + 1); });
        mole.SetActive(i < 2);
    }
}

GameDefinition TestGame() {
    return {"driver-test", "glimbo-tests", "menu", [] {
                SceneManager::Register("menu", BuildMenu);
                SceneManager::Register("other", [] { GameObject::Create("elsewhere"); });
                PlayScript::SetVariableLookup(
                    [](const std::string& field) -> std::optional<std::string> {
                        if (field == "month")
                            return std::to_string(DeviceClock::Now().month);
                        return std::nullopt;
                    });
            }};
}

ScriptResult Session(const std::string& script) {
    LaunchOptions options;
    options.headless = true;
    options.dataDir = testing::ScratchFolder("driver");
    options.seed = 3;
    return RunScript(script, options, TestGame());
}

TEST(PlayScriptTest, ASessionReadsLikeAPlayers) {
    auto result = Session(
        "# a comment, then a blank line\n"
        "\n"
        "active shopPanel\n"
        "tap OpenMenu:shop\n"
        "active shopPanel\n"
        "tap OpenMenu:shop 2\n"
        "print counter\n"
        "key h\n"
        "print counter\n"
        "swipe 100 900 700 900\n"
        "print counter\n"
        "swipe 0 0 1080 1920\n"
        "wait 0\n"
        "date 2024-02-29\n"
        "date 2026-12-05\n"
        "var month\n"
        "wait 0.5\n"
        "frames 3\n"
        "scene other\n"
        "active elsewhere\n");
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(result.output,
              "shopPanel: false\nshopPanel: true\ncounter: 3\ncounter: key h\n"
              "counter: swiped to 700\nmonth: 12\nelsewhere: true\n");
}

TEST(PlayScriptTest, TapAllHitsEveryActiveObjectOfAName) {
    auto result = Session("tapall mole\nprint hits\ntapall mole\nprint hits\ntapall nobody\n");
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(result.output, "mole: 2\nhits: 2\nmole: 2\nhits: 4\nnobody: 0\n");
}

// A test taps where a player would: at the middle of the rectangle `where` reports.
TEST(PlayScriptTest, WhereGivesTheCanvasRectangleAndAOnePointSwipeTapsThere) {
    auto result = Session("where mole\nswipe 540 960 540 960\nprint hits\n");
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(result.output, "mole: 490 910 100 100\nhits: 1\n");
}

TEST(PlayScriptTest, ShotWritesAPicture) {
    std::string file = (testing::ScratchFolder("driver-shot") / "shot.png").string();
    auto result = Session("shot " + file + "\n");
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

TEST(PlayScriptTest, TheFirstBadLineStopsTheScriptAndIsNamed) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"frames 1\ndance\nprint counter\n", "script line 2 (dance): unknown command \"dance\""},
        {"tap nobody\n", "script line 1 (tap nobody): no active object named \"nobody\""},
        {"tap shopPanel\n", "no active object named \"shopPanel\""},
        {"print plain\n", "object \"plain\" has no label"},
        {"print ghost\n", "no object named \"ghost\""},
        {"wait soon\n", "\"soon\" is not a number"},
        {"frames -2\n", "\"-2\" is not a whole count"},
        {"var nothing\n", "no variable named \"nothing\""},
        {"date 2026-13-01\n", "is not a date YYYY-MM-DD"},
        {"frames 1\ndate -5-02-31\n", "script line 2 (date -5-02-31): \"-5-02-31\" is not a date"},
        {"date 2026-02-29\n", "is not a date YYYY-MM-DD"},
        {"date 0000-01-01\n", "is not a date YYYY-MM-DD"},
        {"wait -1\n", "script line 1 (wait -1): \"-1\" is not a wait of 0 to 86400 seconds"},
        {"wait 1e300\n", "\"1e300\" is not a wait of 0 to 86400 seconds"},
        {"wait nan\n", "\"nan\" is not a number"},
        {"frames 1e30\n", "\"1e30\" is more than"},
        {"tap OpenMenu:shop 1e30\n",
         "script line 1 (tap OpenMenu:shop 1e30): \"1e30\" is more than"},
        {"swipe -1 900 700 900\n", "\"-1\" lies off the 1080 x 1920 canvas"},
        {"swipe 100 900 1081 900\n", "\"1081\" lies off the 1080 x 1920 canvas"},
        {"swipe 100 900 700 1e9\n", "\"1e9\" lies off the 1080 x 1920 canvas"},
        {"scene nowhere\n", "no scene named \"nowhere\""},
        {"scene Menu\n", "no scene named \"Menu\" (nearest: \"menu\""},
        {"tap openmenu:shp\n",
         "no active object named \"openmenu:shp\" (nearest: \"OpenMenu:shop\","},
        {"tap shop\n", "(nearest: \"OpenMenu:shop\", "},
        {"print mol\n", "no object named \"mol\" (nearest: \"mole\", "},
        {"tap\n", "usage: tap NAME [COUNT]"},
        {"tapall a b\n", "usage: tapall NAME"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        auto result = Session(c.script);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_NE(result.errors.find(c.message), std::string::npos) << result.errors;
    }
    EXPECT_EQ(Session("frames 1\ndance\nprint counter\n").output, "")
        << "nothing after the bad line runs";
}

TEST(PlayScriptTest, CommandLineIsChecked) {
    struct Case {
        std::vector<const char*> args;
        const char* error;
    };
    const Case cases[] = {
        {{"glimbo", "--headless"}, "--headless needs --script"},
        {{"glimbo", "--script", "x"}, "--script runs only with --headless"},
        {{"glimbo", "--seed", "abc", "--headless", "--script", "-"}, "--seed needs a whole number"},
        {{"glimbo", "--data-dir"}, "--data-dir needs a value"},
        {{"glimbo", "--fast"}, "unknown argument \"--fast\""},
        {{"glimbo", "--date", "2026-02-30"}, "--date needs a date YYYY-MM-DD"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseLaunchOptions(int(c.args.size()), c.args.data(), error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    std::string error;
    std::vector<const char*> good = {"glimbo",     "--headless", "--data-dir", "/tmp/x", "--seed",
                                     "9",          "--script",   "-",          "--log",  "--date",
                                     "2024-02-29", "--scene",    "whack"};
    auto options = ParseLaunchOptions(int(good.size()), good.data(), error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(*options->seed, 9u);
    EXPECT_TRUE(options->log);
    ASSERT_TRUE(options->date);
    EXPECT_EQ(options->date->day, 29);
    EXPECT_EQ(*options->scene, "whack");

    std::vector<const char*> help = {"glimbo", "--help", "--fast"};
    options = ParseLaunchOptions(int(help.size()), help.data(), error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->help) << "asking for help looks no further";
}

// What --help shows a newcomer is what the driver and README know: every listed command runs
// (a bad argument at most), and README lists it too.
TEST(PlayScriptTest, HelpListsThePlayScriptCommandsReadmeShows) {
    std::istringstream usage(kLaunchUsage);
    std::ifstream readmeFile(std::string(GLIMBO_SOURCE_DIR) + "/README.md");
    const std::string readme{std::istreambuf_iterator<char>(readmeFile), {}};
    std::vector<std::string> commands;
    bool inScript = false;
    for (std::string line; std::getline(usage, line);) {
        inScript = inScript || line.starts_with("A play-script");
        std::istringstream words(line);
        if (std::string word; inScript && line.starts_with("  ") && words >> word && word != "#") {
            commands.push_back(word);
        }
    }
    EXPECT_GE(commands.size(), 13u);
    for (const std::string& command : commands) {
        SCOPED_TRACE(command);
        EXPECT_EQ(Session(command + "\n").errors.find("unknown command"), std::string::npos);
        EXPECT_NE(readme.find("\n    " + command + " "), std::string::npos);
    }
}

}  // namespace
}  // namespace engine
