#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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
    std::filesystem::path dir_;
};

TEST_F(SettingsTest, TheDataFolderOverridesTheDefaultsKeyByKey) {
    Write("defaults.json",
          R"({"newsHost": "https://news.example", "adsAvailable": true, "retries": 3})");
    Write("settings.json", R"({"newsHost": "http://127.0.0.1:8080", "adsAvailable": false})");
    Settings::Load(dir_ / "defaults.json", dir_ / "settings.json");
    EXPECT_EQ(Settings::GetString("newsHost"), "http://127.0.0.1:8080");
    EXPECT_FALSE(Settings::GetBool("adsAvailable", true));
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
    std::filesystem::create_directories(dir_ / "settings.json");
    LogCapture log;
    Settings::Load(dir_ / "defaults.json", dir_ / "settings.json");
    EXPECT_EQ(Settings::GetString("newsHost"), "https://news.example");
    EXPECT_TRUE(log.Contains("settings.json is not a file; it is ignored"));
}

TEST_F(SettingsTest, PreferencesPersistUntilClearedAll) {
    Paths::SetDataDir(dir_);
    Prefs::SetInt("spins", 4);
    Prefs::SetString("name", "glimbo");
    EXPECT_EQ(Prefs::GetInt("spins"), 4);
    EXPECT_EQ(Prefs::GetString("name"), "glimbo");
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("spins"));
    EXPECT_EQ(Prefs::GetInt("spins", -1), -1);
}

}  // namespace
}  // namespace engine
