/*
 * Checks the language files in the source tree as plain JSON, without running any game code. SetUp
 * loads every listed language before each test, and a file that cannot be read is reported and
 * leaves empty lists, so the others are still checked. A text belongs to the key at the same
 * index, and most checks lean on that pairing. English is the reference for the keys and their
 * order. Failure messages name the language, since one test goes through several files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace game {
namespace {

// English has to stay first: the key comparison takes the front of the loaded list as its
// reference.
constexpr std::array<const char*, 6> kLanguageCodes{"EN", "NL", "SL", "RU", "SP", "PT"};

// The two lists are parallel: texts[i] is the text for keys[i].
struct LanguageFile {
    std::string code;
    std::vector<std::string> keys;
    std::vector<std::string> texts;
};

// Reports a bad member or entry and carries on, so one run shows every problem. A skipped entry
// shortens the list and moves the later ones up by one index.
std::vector<std::string> ReadTextList(const nlohmann::json& asset, const char* member,
                                      const std::string& code) {
    std::vector<std::string> list;
    const auto found = asset.find(member);
    if (found == asset.end() || !found->is_array()) {
        ADD_FAILURE() << code << ": \"" << member << "\" is not a list";
        return list;
    }
    for (const auto& entry : *found) {
        if (!entry.is_string()) {
            ADD_FAILURE() << code << ": \"" << member << "\" holds a non-text " << entry.dump();
            continue;
        }
        list.push_back(entry.get<std::string>());
    }
    return list;
}

LanguageFile LoadLanguage(const std::string& code) {
    const std::string path = std::string(GLIMBO_SOURCE_DIR) + "/assets/lang/" + code + ".json";
    std::ifstream file(path);
    EXPECT_TRUE(file) << "cannot open " << path;
    // With exceptions turned off, a syntax error gives a discarded value instead of throwing. A
    // file that could not be opened ends up there too and is reported twice, once for each cause.
    const auto asset = nlohmann::json::parse(file, nullptr, false);
    if (asset.is_discarded() || !asset.is_object()) {
        ADD_FAILURE() << path << " is not a JSON object";
        return {code, {}, {}};
    }
    // A missing "language" member reads as an empty string and so fails the comparison.
    EXPECT_EQ(asset.value("language", ""), code) << path;
    return {code, ReadTextList(asset, "keys", code), ReadTextList(asset, "texts", code)};
}

// An empty text counts as blank, because all_of holds for an empty range. The bytes are taken as
// unsigned char since std::isspace is undefined for negative values, which the bytes of UTF-8
// letters can be.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

class LanguageAssetFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* code : kLanguageCodes) {
            languages.push_back(LoadLanguage(code));
        }
    }

    std::vector<LanguageFile> languages;
};

TEST_F(LanguageAssetFiles, KeysAndTextsAreParallelLists) {
    for (const auto& language : languages) {
        EXPECT_FALSE(language.keys.empty()) << language.code;
        EXPECT_EQ(language.keys.size(), language.texts.size()) << language.code;
    }
}

TEST_F(LanguageAssetFiles, NoKeyIsListedTwice) {
    for (const auto& language : languages) {
        std::set<std::string> seen;
        for (const auto& key : language.keys) {
            // insert reports false in second when the key is already in the set.
            EXPECT_TRUE(seen.insert(key).second)
                << language.code << ": duplicate key \"" << key << "\"";
        }
    }
}

// Shop titles and scene labels are looked up by lower-cased keys, so a capital never matches.
TEST_F(LanguageAssetFiles, KeysAreLowerCaseAndNotBlank) {
    for (const auto& language : languages) {
        for (const auto& key : language.keys) {
            EXPECT_FALSE(IsBlank(key)) << language.code;
            EXPECT_TRUE(std::none_of(key.begin(), key.end(),
                                     [](unsigned char c) { return std::isupper(c) != 0; }))
                << language.code << ": key \"" << key << "\" has a capital";
        }
    }
}

TEST_F(LanguageAssetFiles, EveryLanguageHasTheEnglishKeysInTheSameOrder) {
    const auto& english = languages.front();
    for (const auto& language : languages) {
        // Comparing the vectors covers length, spelling and order at once; a key that is present
        // but moved fails as well.
        EXPECT_EQ(language.keys, english.keys) << language.code << " differs from EN";
    }
}

TEST_F(LanguageAssetFiles, NoTextIsEmpty) {
    for (const auto& language : languages) {
        // The shorter length keeps the index valid in both lists; the difference itself is
        // reported by KeysAndTextsAreParallelLists.
        const auto count = std::min(language.keys.size(), language.texts.size());
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_FALSE(IsBlank(language.texts[i]))
                << language.code << ": no text for \"" << language.keys[i] << "\"";
        }
    }
}

// Moves on by one byte after each find, so overlapping matches would count: "aa" occurs twice in
// "aaa". The marks searched for in these tests cannot overlap themselves.
std::size_t Occurrences(const std::string& text, const std::string& mark) {
    std::size_t count = 0;
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) {
        ++count;
    }
    return count;
}

// An exclamation is the language's frame around a text: "{}!", or "¡{}!" in Spanish.
TEST_F(LanguageAssetFiles, EveryExclamationFrameHoldsItsText) {
    for (const auto& language : languages) {
        const auto key = std::find(language.keys.begin(), language.keys.end(), "exclamation");
        // These two checks stop the test, because the index is used to read the text below. The
        // frame needs exactly one "{}": none would lose the text and two would leave more than one
        // place for it.
        ASSERT_NE(key, language.keys.end()) << language.code;
        const auto index = static_cast<std::size_t>(key - language.keys.begin());
        ASSERT_LT(index, language.texts.size()) << language.code;
        EXPECT_EQ(Occurrences(language.texts[index], "{}"), 1u) << language.code;
    }
}

TEST_F(LanguageAssetFiles, SpanishExclamationsOpenWithTheirOwnMark) {
    for (const auto& language : languages) {
        if (language.code != "SP") {
            continue;
        }
        for (std::size_t i = 0; i < std::min(language.keys.size(), language.texts.size()); ++i) {
            const std::string& text = language.texts[i];
            // Compares counts, not positions: "¡Hola! ¡Listo!" has two of each and passes, "Hola!"
            // has none against one and fails. The opening mark is two bytes in UTF-8 but is
            // searched for as a whole, so it counts once.
            EXPECT_EQ(Occurrences(text, "\u00a1"), Occurrences(text, "!"))
                << "SP \"" << language.keys[i] << "\": " << text;
        }
    }
}

// An unknown key leaves found at the end, so the index equals the number of keys. With lists of
// equal length that lies past the last text, and the result is empty.
std::string TextOf(const LanguageFile& language, const std::string& key) {
    const auto found = std::find(language.keys.begin(), language.keys.end(), key);
    const auto index = static_cast<std::size_t>(found - language.keys.begin());
    return index < language.texts.size() ? language.texts[index] : "";
}

// A player reads an achievement's goal against the shop: the upgrade it asks for carries the
// name it has there (a lower-case first letter inside a sentence is the same name).
TEST_F(LanguageAssetFiles, AchievementGoalsNameTheUpgradesAsTheShopDoes) {
    const std::pair<const char*, const char*> goals[] = {
        {"achievement_mechanic desc", "autotapper"},
        {"achievement_glimbo_magic desc", "x2glimbos"},
    };
    for (const auto& language : languages) {
        for (const auto& [goal, item] : goals) {
            const std::string text = TextOf(language, goal);
            std::string name = TextOf(language, item);
            // An empty name would be found in any text and let the check pass, and name[0] below
            // needs a first letter.
            ASSERT_FALSE(name.empty()) << language.code << ": " << item;
            // Tries the name as the shop writes it, then with its first letter lowered:
            // "Autotapper" also matches "autotapper" inside a sentence. The remaining letters must
            // agree exactly.
            const bool named = text.find(name) != std::string::npos ||
                               text.find(static_cast<char>(std::tolower(name[0])) +
                                         name.substr(1)) != std::string::npos;
            EXPECT_TRUE(named) << language.code << " \"" << goal << "\": \"" << text
                               << "\" does not say \"" << name << "\"";
        }
    }
}

}  // namespace
}  // namespace game
