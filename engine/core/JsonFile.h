#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace engine::JsonFile {

// Far past any settings or preferences file; deeper nesting would take the stack with it
// when the values are copied or freed.
inline constexpr std::size_t kMaxBytes = 1 << 20;
inline constexpr int kMaxDepth = 64;

enum class IfUnreadable { Ignore, SetAside };

// The JSON object in `path`, or an empty one when there is no such file. A file that is
// larger than kMaxBytes, nested deeper than kMaxDepth, not JSON or not an object is
// ignored with a log line naming it as `what` ("Settings"); with SetAside it is also
// kept as "NAME.unreadable-N" (never deleted), so the next launch starts without it.
nlohmann::json ReadObject(const std::filesystem::path& path, const std::string& what,
                          IfUnreadable unreadable);

}  // namespace engine::JsonFile
