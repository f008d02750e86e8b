/*
 * Keeps the settings in one JSON object in memory, shared by the whole process. Load replaces that
 * object, then Overlay and Set write over it, so the later writer wins for the same key. The typed
 * getters look a value up through Get and use the fallback when the key is absent or holds another
 * type.
 */
#include "engine/core/Settings.h"

#include "engine/core/JsonFile.h"

namespace engine {
namespace {

nlohmann::json& Values() {
    static nlohmann::json values = nlohmann::json::object();
    return values;
}

template <class T>
T Typed(const std::string& key, const T& fallback, bool (nlohmann::json::*is)() const noexcept) {
    const nlohmann::json& value = Settings::Get(key);
    return (value.*is)() ? value.get<T>() : fallback;
}

}  // namespace

void Settings::Load(const std::filesystem::path& defaults, const std::filesystem::path& overrides) {
    // The defaults are the game's own, never moved; the player's file is set aside.
    Values() = JsonFile::ReadObject(defaults, "Settings", JsonFile::IfUnreadable::Ignore);
    // Only top-level keys merge: a default {"a": {"x": 1, "y": 2}} overridden by {"a": {"x": 5}}
    // loses y.
    Values().update(JsonFile::ReadObject(overrides, "Settings", JsonFile::IfUnreadable::SetAside));
}

void Settings::Overlay(const std::filesystem::path& overrides) {
    // A file laid over for one run is not the player's: it is only ignored.
    Values().update(JsonFile::ReadObject(overrides, "Settings", JsonFile::IfUnreadable::Ignore));
}

void Settings::Set(const std::string& key, nlohmann::json value) {
    Values()[key] = std::move(value);
}

bool Settings::Has(const std::string& key) {
    return Values().contains(key);
}

const nlohmann::json& Settings::Get(const std::string& key) {
    // A static null lets a missing key return a valid reference; null fails each type check of the
    // typed getters, which leads to their fallback.
    static const nlohmann::json missing;
    auto it = Values().find(key);
    return it == Values().end() ? missing : *it;
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) {
    return Typed<std::string>(key, fallback, &nlohmann::json::is_string);
}

double Settings::GetNumber(const std::string& key, double fallback) {
    return Typed<double>(key, fallback, &nlohmann::json::is_number);
}

bool Settings::GetBool(const std::string& key, bool fallback) {
    return Typed<bool>(key, fallback, &nlohmann::json::is_boolean);
}

}  // namespace engine
