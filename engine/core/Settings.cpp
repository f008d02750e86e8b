#include "engine/core/Settings.h"

#include <fstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

nlohmann::json& Values() {
    static nlohmann::json values = nlohmann::json::object();
    return values;
}

nlohmann::json Ignored(const std::filesystem::path& path, const std::string& why) {
    Log::Error("Settings file " + path.string() + " " + why + "; it is ignored");
    return nlohmann::json::object();
}

nlohmann::json ReadObject(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::file_type type = std::filesystem::status(path, error).type();
    if (type == std::filesystem::file_type::not_found) {
        return nlohmann::json::object();
    }
    if (type != std::filesystem::file_type::regular) {
        return Ignored(path, "is not a file");
    }
    std::ifstream in(path);
    if (!in) {
        return Ignored(path, "cannot be opened");
    }
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(in, nullptr, false);
    } catch (const std::exception& failure) {
        return Ignored(path, std::string("cannot be read (") + failure.what() + ")");
    }
    if (!parsed.is_object()) {
        return Ignored(path, "is not a JSON object");
    }
    return parsed;
}

template <class T>
T Typed(const std::string& key, const T& fallback, bool (nlohmann::json::*is)() const noexcept) {
    const nlohmann::json& value = Settings::Get(key);
    return (value.*is)() ? value.get<T>() : fallback;
}

}  // namespace

void Settings::Load(const std::filesystem::path& defaults, const std::filesystem::path& overrides) {
    Values() = ReadObject(defaults);
    Values().update(ReadObject(overrides));
}

void Settings::Overlay(const std::filesystem::path& overrides) {
    Values().update(ReadObject(overrides));
}

void Settings::Set(const std::string& key, nlohmann::json value) {
    Values()[key] = std::move(value);
}

bool Settings::Has(const std::string& key) {
    return Values().contains(key);
}

const nlohmann::json& Settings::Get(const std::string& key) {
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
