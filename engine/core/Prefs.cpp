/*
 * Keeps preferences as one JSON object, read afresh from the file on every lookup and held nowhere
 * in memory. A setter reads the whole object, changes one key and writes it all back, which is how
 * the other keys survive.
 */
#include "engine/core/Prefs.h"

#include <span>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/AtomicFile.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace engine {
namespace {

std::filesystem::path File() {
    // Worked out on each call, so a change of data folder takes effect at the next read or write.
    return Paths::DataDir() / "prefs.json";
}

nlohmann::json Read() {
    return JsonFile::ReadObject(File(), "Preferences", JsonFile::IfUnreadable::SetAside);
}

void Write(const nlohmann::json& values) {
    // Strings must be valid UTF-8: dump throws on others, and the catch below takes only system
    // errors.
    const std::string text = values.dump(2);
    try {
        AtomicFile::Write(File(), std::as_bytes(std::span(text)));
    } catch (const std::system_error& error) {
        // A failed write is logged and goes no further, so the setter's caller is not told.
        Log::Error(std::string("Could not write the preferences: ") + error.what());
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
    // A value of another type gives the fallback: a stored 2.0 is a float, not an integer, and is
    // not converted.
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
