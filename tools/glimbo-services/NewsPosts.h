#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace services_tool {

// The newest post (highest "id") with the given tag among the post files of `folder`
// (one JSON object per *.json file); none when no readable post carries the tag.
std::optional<nlohmann::json> NewestPost(const std::filesystem::path& folder,
                                         const std::string& tag);

}  // namespace services_tool
