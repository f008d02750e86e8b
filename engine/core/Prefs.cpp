#include "engine/core/Prefs.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace engine {
namespace {

std::filesystem::path File() {
    return Paths::DataDir() / "prefs.json";
}

nlohmann::json Read() {
    std::ifstream in(File());
    nlohmann::json values =
        in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json::object();
    return values.is_object() ? values : nlohmann::json::object();
}

void Write(const nlohmann::json& values) {
    std::ofstream out(File());
    out << values.dump(2);
    if (!out) {
        Log::Error("Could not write " + File().string());
    }
}

template <class T>
void Store(const std::string& key, const T& value) {
    nlohmann::json values = Read();
    values[key] = value;
    Write(values);
}

}  // namespace

int Prefs::GetInt(const std::string& key, int fallback) {
    nlohmann::json values = Read();
    return values.contains(key) && values[key].is_number_integer() ? values[key].get<int>()
                                                                   : fallback;
}

void Prefs::SetInt(const std::string& key, int value) {
    Store(key, value);
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
    nlohmann::json values = Read();
    return values.contains(key) && values[key].is_string() ? values[key].get<std::string>()
                                                           : fallback;
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    Store(key, value);
}

bool Prefs::HasKey(const std::string& key) {
    return Read().contains(key);
}

void Prefs::DeleteAll() {
    Write(nlohmann::json::object());
}

}  // namespace engine
