#pragma once

#include <string>

namespace engine {

// Small stored preferences, kept as prefs.json in the data folder.
class Prefs {
  public:
    static int GetInt(const std::string& key, int fallback = 0);
    static void SetInt(const std::string& key, int value);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteAll();
};

}  // namespace engine
