#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game {

// One language: parallel lists of text keys and their texts.
struct LanguageAsset {
    std::vector<std::string> langKey;
    std::vector<std::string> translateable;

    // The text for `key`, matched exactly.
    std::optional<std::string> Find(const std::string& key) const;

    // Reads assets/lang/<code>.json; nothing (and an error line) when it is missing or broken.
    static std::optional<LanguageAsset> Load(const std::filesystem::path& file);
};

}  // namespace game
