#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// assets/settings.json holds the defaults; settings.json in the data folder overrides
// them key by key.
class Settings {
  public:
    static void Load(const std::filesystem::path& defaults, const std::filesystem::path& overrides);
    // Lays a further file over what is loaded, key by key, for this run only.
    static void Overlay(const std::filesystem::path& overrides);
    static void Set(const std::string& key, nlohmann::json value);

    static bool Has(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static double GetNumber(const std::string& key, double fallback = 0);
    static bool GetBool(const std::string& key, bool fallback = false);
    static const nlohmann::json& Get(const std::string& key);
};

}  // namespace engine
