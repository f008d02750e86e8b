/*
 * Feeds play scripts to RunScript against a small menu scene and compares exit code, output and
 * error text. Session joins the script with Options and TestGame, whose callback registers
 * BuildMenu, so most tests are a script and its expected transcript. Taps, keys and swipes reach
 * listeners that write to labels, and print reads those labels back. FetchUrl is state that
 * outlives a session and has to be set before a script taps Fetch. Other tests cover full disks,
 * bad or overlong lines, the length of messages and the command line.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/driver/GameRunner.h"
#include "engine/driver/PlayScript.h"
#include "engine/net/Web.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "tests/engine/ScratchFolder.h"
#include "tests/engine/net/LoopbackServer.h"

namespace engine {
namespace {

// Counts taps on a button and reports what the player did with the pointer and keys.
class Probe : public Component {
  public:
    // BuildMenu sets this right after AddComponent; Update writes through it unchecked, so it must
    // point to a label before any key or pointer input arrives.
    Label* label = nullptr;
    // Raised by the shop button's listener, not by Update.
    int taps = 0;
    void Update() override {
        if (Input::GetKeyDown("h"))
            label->text = "key h";
        if (Input::GetMouseButtonUp())
            label->text = "swiped to " + std::to_string(int(Input::mousePosition().x));
    }
};

// The server's port is known only at run time, and the listener that needs the address is made
// inside the scene. Returning a reference to a static lets the test store the address first and
// the click read it later.
std::string& FetchUrl() {
    static std::string url;
    return url;
}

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
    // Each tap flips the panel and raises the count: one tap opens it, and two more close and
    // reopen it with the counter at 3.
    open.AddComponent<Button>().onClick.AddListener([&panel, &probe, &label] {
        panel.SetActive(!panel.activeSelf());
        label.text = std::to_string(++probe.taps);
    });
    // Has neither a label nor a text field, which the failing print and type cases rely on.
    GameObject::Create("plain", &root);

    // Asks the test's server; its answer shows on a label.
    GameObject& answer = GameObject::Create("answer", &root);
    answer.AddComponent<Label>();
    GameObject& fetch = GameObject::Create("Fetch", &root);
    // Fetch and code sit 600 units either side of the middle, clear of the moles there, so a
    // pointer aimed at one does not land on another.
    fetch.rect().anchoredPosition = {0, 600};
    fetch.AddComponent<Image>();
    // The answer comes on a later frame, when the object may be gone, so the listener holds a
    // RefTo handle and tests it before use instead of keeping a plain reference.
    fetch.AddComponent<Button>().onClick.AddListener([shown = RefTo(&answer)] {
        Web().Get(FetchUrl())->OnDone([shown](const WebRequest& request) {
            if (shown) {
                shown->GetComponent<Label>()->text =
                    request.IsSuccess() ? request.Body() : request.Error();
            }
        });
    });

    // A text field that shows what Return sent on the answer label.
    GameObject& code = GameObject::Create("code", &root);
    code.rect().anchoredPosition = {0, -600};
    code.AddComponent<Image>();
    code.AddComponent<InputField>().onSubmit.AddListener(
        [shown = RefTo(&answer)](const std::string& text) {
            shown->GetComponent<Label>()->text = "sent " + text;
        });

    // Three targets of one name, the last one down: only the two that are up can be hit.
    auto& hits = GameObject::Create("hits", &root).AddComponent<Label>();
    hits.text = "0";
    for (int i = 0; i < 3; ++i) {
        GameObject& mole = GameObject::Create("mole", &root);
        mole.AddComponent<Image>();
        // The label's text is itself the counter, so it has to start as a number: std::stoi throws
        // on anything else.
        mole.AddComponent<Button>().onClick.AddListener(
            [&hits] { hits.text = std::to_string(std::stoi(hits.text) + 1); });
        mole.SetActive(i < 2);
    }
}

GameDefinition TestGame() {
    return {"driver-test", "glimbo-tests", "menu", [] {
                SceneManager::Register("menu", BuildMenu);
                SceneManager::Register("other", [] { GameObject::Create("elsewhere"); });
                // The var command finds its names here, and nullopt makes the script line fail as
                // an unknown variable. The month is read from the device clock when asked, so a
                // date command earlier in the script shows in it.
                PlayScript::SetVariableLookup(
                    [](const std::string& field) -> std::optional<std::string> {
                        if (field == "month")
                            return std::to_string(DeviceClock::Now().month);
                        return std::nullopt;
                    });
            }};
}

// The scratch folder keeps the session's files away from a player's data, and the fixed seed gives
// each run the same starting point.
LaunchOptions Options() {
    LaunchOptions options;
    options.headless = true;
    options.dataDir = testing::ScratchFolder("driver");
    options.seed = 3;
    return options;
}

// Starts the game again from the menu scene for each script, so counters begin at 0 every time.
ScriptResult Session(const std::string& script) {
    return RunScript(script, Options(), TestGame());
}

TEST(PlayScriptTest, ASessionReadsLikeAPlayers) {
    // Several lines are edge values that must be accepted: a swipe from corner to corner of the
    // canvas, a wait of 0 and a leap day. The second date replaces the first, so month reads 12.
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

// A web answer comes in real time: a wait after a request lasts as long as a player's would,
// and with nothing in flight game time runs far ahead of the clock again.
TEST(PlayScriptTest, AWaitCoversTheRealTimeAWebAnswerTakes) {
    using namespace std::chrono_literals;
    test::LoopbackServer server([](httplib::Server& routes) {
        routes.set_keep_alive_max_count(1);  // the run-long client would hold the line open
        routes.Get("/slow", [](const httplib::Request&, httplib::Response& response) {
            std::this_thread::sleep_for(1s);
            response.set_content("late news", "text/plain");
        });
    });
    FetchUrl() = server.Url("/slow");
    const auto start = std::chrono::steady_clock::now();
    // The answer takes one real second, and the first wait must not race through its three game
    // seconds before it arrives. The last wait starts with no request open, so its 600 seconds
    // should pass quickly.
    auto result = Session("tap Fetch\nwait 3\nprint answer\nwait 600\n");
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(result.output, "answer: late news\n");
    EXPECT_LT(std::chrono::steady_clock::now() - start, 60s)
        << "the ten minutes after the answer took nowhere near ten minutes";
}

// The text is the rest of the line as written, and lands where a tap on the field puts it.
TEST(PlayScriptTest, TypeFillsTheNamedTextFieldAndReturnSendsIt) {
    auto result =
        Session("type code GLIM  bo \ntype code 5\nprint code\nkey return\nprint answer\n");
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    // The two inner spaces survive, the one at the end of the line does not, and a second type
    // adds to the field instead of replacing its text: "GLIM  bo " and then "5" give "GLIM  bo5".
    EXPECT_EQ(result.output, "code: GLIM  bo5\nanswer: sent GLIM  bo5\n");
}

TEST(PlayScriptTest, TapAllHitsEveryActiveObjectOfAName) {
    auto result = Session("tapall mole\nprint hits\ntapall mole\nprint hits\ntapall nobody\n");
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    // tapall prints how many objects it hit, so two moles raise hits to 2 and then 4. A name that
    // matches nothing gives 0 and no error, unlike tap.
    EXPECT_EQ(result.output, "mole: 2\nhits: 2\nmole: 2\nhits: 4\nnobody: 0\n");
}

// A test taps where a player would: at the middle of the rectangle `where` reports.
TEST(PlayScriptTest, WhereGivesTheCanvasRectangleAndAOnePointSwipeTapsThere) {
    auto result = Session("where mole\nswipe 540 960 540 960\nprint hits\n");
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    // The four numbers are x, y, width and height: 490 + 100 / 2 = 540 and 910 + 100 / 2 = 960,
    // the point swiped. Both live moles lie there, yet hits is 1, since one press reaches just one
    // of them.
    EXPECT_EQ(result.output, "mole: 490 910 100 100\nhits: 1\n");
}

// Writes to regular files fail once they would pass `bytes`, as on a disk that fills up.
class DiskFullAfter {
  public:
    // The limit and the signal handling belong to the whole process, so keep this object's scope
    // tight around the session meant to fail.
    explicit DiskFullAfter(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        // By default SIGXFSZ ends the process; ignored, it lets the write return the error EFBIG
        // instead.
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before_;
        // Only the soft limit is lowered. An unprivileged process cannot raise its hard limit
        // again, so the destructor could not undo a change to that.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~DiskFullAfter() {
        // The limit goes back before the signal handling, so no write can meet the low limit while
        // the signal is deadly again.
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, previous_);
    }

  private:
    rlimit before_{};
    void (*previous_)(int) = nullptr;
};

// A file that cannot be opened reads as an empty string.
std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(PlayScriptTest, ShotWritesAWholePictureOrFailsSayingWhy) {
    const std::filesystem::path folder = testing::ScratchFolder("driver-shot");
    const std::filesystem::path file = folder / "shot.png";
    auto result = Session("shot " + file.string() + "\n");
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    const std::string picture = Contents(file);
    // An assertion that stops the test, because half of this size serves as the disk limit below.
    ASSERT_GT(picture.size(), 1000u);

    // /dev/full is a Linux device on which every write fails with ENOSPC, whose text the message
    // has to carry.
    result = Session("shot /dev/full\n");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.errors.find("No space left on device"), std::string::npos) << result.errors;

    {
        DiskFullAfter full(picture.size() / 2);
        // The tap changes the panel and the counter first, so this shot is not just the old
        // picture written again.
        result = Session("tap OpenMenu:shop\nshot " + file.string() + "\n");
    }
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.errors.find("File too large"), std::string::npos) << result.errors;
    // EXPECT_TRUE on the comparison keeps the bytes of two pictures out of a failure message.
    EXPECT_TRUE(Contents(file) == picture) << "the last whole picture stays";
    // The one entry allowed is shot.png itself; a leftover temporary file would make it two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1)
        << "nothing cut is left beside it";
}

TEST(PlayScriptTest, TheFirstBadLineStopsTheScriptAndIsNamed) {
    struct Case {
        const char* script;
        // Looked up with find, so a case gives only the part of the message it is about.
        const char* message;
    };
    // Some cases sit right beside a valid value: 1081 is one past the canvas width, and 2026-02-29
    // fails because 2026 is no leap year. shopPanel exists but starts switched off, so tap finds
    // no active object of that name.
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
        {"type code\n", "usage: type NAME TEXT"},
        {"type plain GLIMBO\n", "object \"plain\" is no text field"},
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

// A script of NUL bytes with no line end, as a broken pipe may send; counts what was read.
class NulBytes : public std::streambuf {
  public:
    explicit NulBytes(std::size_t size) : size_(size) {}
    // Bytes handed out less those still unread in the buffer: after one byte of the first chunk,
    // 4096 - 4095 = 1.
    std::size_t taken() const { return taken_ - std::size_t(egptr() - gptr()); }

  protected:
    // Called when the chunk is used up, and serves the same zeroed chunk again, so a huge script
    // costs 4 KiB of memory. The count rises by whole chunks, so a size that is no multiple of
    // 4096 is in effect rounded up.
    int_type underflow() override {
        if (taken_ >= size_) {
            return traits_type::eof();
        }
        setg(chunk_, chunk_, chunk_ + sizeof(chunk_));
        taken_ += sizeof(chunk_);
        return traits_type::to_int_type(chunk_[0]);
    }

  private:
    char chunk_[4096] = {};
    std::size_t size_;
    std::size_t taken_ = 0;
};

TEST(PlayScriptTest, ALineOverTheLimitIsRefusedUnread) {
    // 64 MiB is 1024 times the line limit, so a reader that looks for the line end before checking
    // the length shows up clearly in taken().
    NulBytes bytes(64 << 20);
    std::istream script(&bytes);
    auto result = RunScript(script, Options(), TestGame());
    EXPECT_EQ(result.exitCode, 1);
    // Stops here on failure, before the comparison below could print a message of many megabytes.
    ASSERT_LT(result.errors.size(), 200u) << "the message is one short line";
    EXPECT_EQ(result.errors,
              "script line 1 (" + std::string(80, '?') + "...): longer than 65536 bytes\n");
    // The one byte past the limit is what tells a line that is too long from one that just fits.
    EXPECT_LE(bytes.taken(), 65536u + 1) << "no more is read than the limit";

    const std::string longest = "#" + std::string(65535, 'x');
    result = Session("frames 1\n" + longest + "\nactive shopPanel\n" + longest + "x\nframes 1\n");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.output, "shopPanel: false\n") << "a line of exactly 64 KiB is fine";
    EXPECT_EQ(result.errors,
              "script line 4 (#" + std::string(79, 'x') + "...): longer than 65536 bytes\n");
}

TEST(PlayScriptTest, AMessageQuotesAtMost80CharactersOfALine) {
    const std::string name(1000, 'x');
    // The grapes are one character of four bytes, so 80 characters come to 4 + 79 = 83 bytes.
    const std::string grapes = "🍇" + std::string(200, 'x');
    // In UTF-8 the byte 0x80 cannot start a character. The expected quote of such a run is 320
    // bytes, four for each of the 80 characters.
    const std::string stray(1000, '\x80');
    struct Case {
        std::string line;
        std::string errors;
    };
    // The line and the word inside it are cut separately: "tap " uses 4 of the line's 80
    // characters and leaves 76 for the name, while the name quoted alone gets all 80. In the same
    // way "wait " leaves room for 75 nines.
    const Case cases[] = {
        {"tap " + name, "script line 1 (tap " + name.substr(0, 76) +
                            "...): no active object named \"" + name.substr(0, 80) + "...\"\n"},
        {grapes, "script line 1 (" + grapes.substr(0, 4 + 79) + "...): unknown command \"" +
                     grapes.substr(0, 4 + 79) + "...\"\n"},
        {stray, "script line 1 (" + stray.substr(0, 4 * 80) + "...): unknown command \"" +
                    stray.substr(0, 4 * 80) + "...\"\n"},
        {"wait " + std::string(90, '9'), "script line 1 (wait " + std::string(75, '9') +
                                             "...): \"" + std::string(80, '9') +
                                             "...\" is not a wait of 0 to 86400 seconds\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.substr(0, 20));
        auto result = Session(c.line + "\n");
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.errors, c.errors);
    }
}

TEST(PlayScriptTest, CommandLineIsChecked) {
    struct Case {
        std::vector<const char*> args;
        const char* error;
    };
    // Each list begins with the program name, as argv does.
    const Case cases[] = {
        {{"glimbo", "--headless"}, "--headless needs --script"},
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
    // --log takes no value, so the --date after it must be read as an option of its own.
    std::vector<const char*> good = {"glimbo",     "--headless", "--data-dir", "/tmp/x", "--seed",
                                     "9",          "--script",   "-",          "--log",  "--date",
                                     "2024-02-29", "--scene",    "whack"};
    auto options = ParseLaunchOptions(int(good.size()), good.data(), error);
    // The checks below dereference the result, so a refusal has to end the test here.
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
        // Once the heading is seen this stays true, so every later line indented by two spaces or
        // more gives its first word as a command, unless that word is a lone #.
        inScript = inScript || line.starts_with("A play-script");
        std::istringstream words(line);
        if (std::string word; inScript && line.starts_with("  ") && words >> word && word != "#") {
            commands.push_back(word);
        }
    }
    // Without this, a reworded heading or a changed indent would leave the list empty, and the
    // loop below would pass without checking anything.
    EXPECT_GE(commands.size(), 13u);
    for (const std::string& command : commands) {
        SCOPED_TRACE(command);
        // The command is sent without arguments, so a usage error is fine; only "unknown command"
        // means the driver lacks it.
        EXPECT_EQ(Session(command + "\n").errors.find("unknown command"), std::string::npos);
        // README has to show the command at the start of a line, after exactly four spaces and
        // with a space behind it.
        EXPECT_NE(readme.find("\n    " + command + " "), std::string::npos);
    }
}

}  // namespace
}  // namespace engine
