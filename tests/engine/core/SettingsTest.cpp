/*
 * Checks settings and preferences read from JSON files in a scratch folder. Settings come from a
 * defaults file with an override file laid over it, while Prefs finds its file through the data
 * folder set in Paths. A shared table of unusable files is run against both, to show that the bad
 * file is moved aside with its content intact, a log line says why, and the caller still gets a
 * usable value.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/LogCapture.h"
#include "engine/core/Paths.h"
#include "engine/core/Prefs.h"
#include "engine/core/Settings.h"
#include "tests/engine/ScratchFolder.h"

namespace engine {
namespace {

class SettingsTest : public ::testing::Test {
  protected:
    void SetUp() override { dir_ = testing::ScratchFolder("settings"); }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name) << text;
    }
    // A missing file reads as an empty string, so comparing with expected text also proves that
    // the file exists.
    std::string Read(const std::string& name) const {
        std::ifstream in(dir_ / name);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::filesystem::path dir_;
};

// Nested("[", "]", 2) gives "[[1]]": well-formed JSON, so the depth is the only thing to object
// to.
std::string Nested(const std::string& open, const std::string& close, int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += open;
    }
    text += "1";
    for (int i = 0; i < depth; ++i) {
        text += close;
    }
    return text;
}

// Files that would crash the game at every launch, or that it cannot use: each is set
// aside, never deleted, and the game goes on from its defaults.
struct Hostile {
    const char* what;
    std::string text;
    // The part of the log line after the file name, so one table serves both settings.json and
    // prefs.json.
    const char* logged;
};

// The nested entries take about 360,000 and 400,000 bytes, below the size limit, so it is the
// depth check that must stop them. The large entry is flat and valid, and passes 1 MiB only
// through its long string.
const Hostile kHostile[] = {
    {"objects 60,000 deep", Nested(R"({"a":)", "}", 60000), "is nested deeper than 64"},
    {"arrays 200,000 deep", Nested("[", "]", 200000), "is nested deeper than 64"},
    {"over a mebibyte", R"({"newsHost": ")" + std::string(1 << 20, 'x') + R"("})",
     "is larger than 1 MiB"},
    {"not JSON", "{ not json", "is not JSON"},
    {"not an object", "[1, 2]", "is not a JSON object"},
};

TEST_F(SettingsTest, AHostileOverrideFileIsSetAsideAndTheDefaultsPlay) {
    for (const Hostile& hostile : kHostile) {
        SCOPED_TRACE(hostile.what);
        Write("defaults.json", R"({"newsHost": "https://news.example"})");
        Write("settings.json", hostile.text);
        LogCapture log;
        Settings::Load(dir_ / "defaults.json", dir_ / "settings.json");
        EXPECT_EQ(Settings::GetString("newsHost"), "https://news.example");
        EXPECT_TRUE(log.Contains(std::string("settings.json ") + hostile.logged));
        EXPECT_FALSE(std::filesystem::exists(dir_ / "settings.json"));
        EXPECT_EQ(Read("settings.json.unreadable-1"), hostile.text);
        // Frees the name, so the next case is set aside under the number 1 again.
        std::filesystem::remove(dir_ / "settings.json.unreadable-1");
    }
}

TEST_F(SettingsTest, AHostilePreferencesFileIsSetAsideAndNewPreferencesKept) {
    Paths::SetDataDir(dir_);
    for (const Hostile& hostile : kHostile) {
        SCOPED_TRACE(hostile.what);
        // From the second case on, this replaces the file holding the 5 stored by the case before.
        // The -1 expected below shows that the old value no longer answers.
        Write("prefs.json", hostile.text);
        LogCapture log;
        EXPECT_EQ(Prefs::GetInt("spins", -1), -1);
        EXPECT_TRUE(log.Contains(std::string("prefs.json ") + hostile.logged));
        EXPECT_EQ(Read("prefs.json.unreadable-1"), hostile.text);
        // Storing a value must work right after the bad file was moved away, without a restart.
        Prefs::SetInt("spins", 5);
        EXPECT_EQ(Prefs::GetInt("spins"), 5);
        std::filesystem::remove(dir_ / "prefs.json.unreadable-1");
    }
}

TEST_F(SettingsTest, TheDataFolderOverridesTheDefaultsKeyByKey) {
    Write("defaults.json",
          R"({"newsHost": "https://news.example", "adsAvailable": true, "retries": 3})");
    Write("settings.json", R"({"newsHost": "http://127.0.0.1:8080", "adsAvailable": false})");
    Settings::Load(dir_ / "defaults.json", dir_ / "settings.json");
    EXPECT_EQ(Settings::GetString("newsHost"), "http://127.0.0.1:8080");
    // The fallback is the opposite of the stored value, so false can only have come from the
    // override file.
    EXPECT_FALSE(Settings::GetBool("adsAvailable", true));
    // Missing from the override file, so the default stays: the files are merged by key and not
    // swapped whole.
    EXPECT_EQ(Settings::GetNumber("retries"), 3);
    EXPECT_EQ(Settings::GetString("missing", "fallback"), "fallback");
    EXPECT_EQ(Settings::GetString("retries", "not text"), "not text") << "a number is no text";
}

TEST_F(SettingsTest, ABrokenOverrideFileIsIgnored) {
    Write("defaults.json", R"({"newsHost": "https://news.example"})");
    Write("settings.json", "{ not json");
    Settings::Load(dir_ / "defaults.json", dir_ / "settings.json");
    EXPECT_EQ(Settings::GetString("newsHost"), "https://news.example");
}

TEST_F(SettingsTest, AnOverrideThatIsAFolderIsIgnoredWithALogLine) {
    Write("defaults.json", R"({"newsHost": "https://news.example"})");
    // A folder has no content to parse, so it gets a log message of its own.
    std::filesystem::create_directories(dir_ / "settings.json");
    LogCapture log;
    Settings::Load(dir_ / "defaults.json", dir_ / "settings.json");
    EXPECT_EQ(Settings::GetString("newsHost"), "https://news.example");
    EXPECT_TRUE(log.Contains("settings.json is not a file; it is ignored"));
}

TEST_F(SettingsTest, PreferencesPersistUntilClearedAll) {
    // Must come before the first use of Prefs, so that its file lands in the scratch folder.
    Paths::SetDataDir(dir_);
    Prefs::SetInt("spins", 4);
    Prefs::SetString("name", "glimbo");
    EXPECT_EQ(Prefs::GetInt("spins"), 4);
    EXPECT_EQ(Prefs::GetString("name"), "glimbo");
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("spins"));
    // The fallback of -1 differs from the 4 stored earlier, so a value that survived DeleteAll
    // would show.
    EXPECT_EQ(Prefs::GetInt("spins", -1), -1);
}

}  // namespace
}  // namespace engine
