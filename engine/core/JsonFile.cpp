#include "engine/core/JsonFile.h"

#include <optional>
#include <system_error>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"

namespace engine::JsonFile {

namespace {

namespace fs = std::filesystem;

// The bytes as a JSON object, or nothing with what is wrong with them in `why`. The depth
// is checked while parsing: values too deep are dropped as they come, never built.
std::optional<nlohmann::json> Parse(const std::vector<std::byte>& bytes, std::string& why) {
    bool tooDeep = false;
    const auto* text = reinterpret_cast<const char*>(bytes.data());
    nlohmann::json parsed = nlohmann::json::parse(
        text, text + bytes.size(),
        [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            tooDeep = tooDeep || depth > kMaxDepth;
            return !tooDeep;
        },
        false);
    if (tooDeep) {
        why = "is nested deeper than " + std::to_string(kMaxDepth);
    } else if (parsed.is_discarded()) {
        why = "is not JSON";
    } else if (!parsed.is_object()) {
        why = "is not a JSON object";
    } else {
        return parsed;
    }
    return std::nullopt;
}

std::optional<nlohmann::json> Read(const fs::path& path, std::string& why) {
    try {
        return Parse(AtomicFile::Read(path, kMaxBytes), why);
    } catch (const std::system_error& error) {
        why = error.code() == std::errc::file_too_large
                  ? "is larger than " + std::to_string(kMaxBytes >> 20) + " MiB"
                  : std::string("cannot be read (") + error.what() + ")";
        return std::nullopt;
    }
}

std::string SetAside(const fs::path& path) {
    try {
        return "it is kept as " + AtomicFile::MoveAside(path).string() + " and ignored";
    } catch (const std::system_error& error) {
        return std::string("it could not be moved aside (") + error.what() + ") and is ignored";
    }
}

}  // namespace

nlohmann::json ReadObject(const fs::path& path, const std::string& what, IfUnreadable unreadable) {
    std::error_code error;
    const fs::file_type type = fs::status(path, error).type();
    if (type == fs::file_type::not_found) {
        return nlohmann::json::object();
    }
    std::string why = "is not a file";
    // Only a file is read: a named pipe would wait for a writer that never comes.
    if (type == fs::file_type::regular) {
        if (std::optional<nlohmann::json> parsed = Read(path, why)) {
            return std::move(*parsed);
        }
    }
    const bool setAside = unreadable == IfUnreadable::SetAside && type == fs::file_type::regular;
    Log::Error(what + " file " + path.string() + " " + why + "; " +
               (setAside ? SetAside(path) : "it is ignored"));
    return nlohmann::json::object();
}

}  // namespace engine::JsonFile
