/*
 * Reads a language from JSON and finds a text by its key's position, since both lists share one
 * index.
 */
#include "game/lang/LanguageAsset.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace game {

// The first of duplicate keys wins, and a key past the end of the text list counts as not found.
std::optional<std::string> LanguageAsset::Find(const std::string& key) const {
    auto it = std::find(langKey.begin(), langKey.end(), key);
    if (it == langKey.end()) {
        return std::nullopt;
    }
    std::size_t index = static_cast<std::size_t>(it - langKey.begin());
    return index < translateable.size() ? std::optional(translateable[index]) : std::nullopt;
}

std::optional<LanguageAsset> LanguageAsset::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    nlohmann::json json = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    // A syntax error yields a discarded value rather than an exception, and like an unopened file
    // it fails is_object, which must come first because value() throws on non-objects.
    bool valid = json.is_object() && json.value("keys", nlohmann::json()).is_array() &&
                 json.value("texts", nlohmann::json()).is_array();
    if (!valid) {
        engine::Log::Error("Language file " + file.string() + " is missing or not valid");
        return std::nullopt;
    }
    try {
        return LanguageAsset{json["keys"].get<std::vector<std::string>>(),
                             json["texts"].get<std::vector<std::string>>()};
    } catch (const nlohmann::json::exception&) {
        engine::Log::Error("Language file " + file.string() + " holds something that is not text");
        return std::nullopt;
    }
}

}  // namespace game
