#include "tools/glimbo-services/NewsPosts.h"

#include <fstream>
#include <iostream>
#include <system_error>

namespace services_tool {
namespace {

std::optional<nlohmann::json> ReadPost(const std::filesystem::path& file) {
    std::ifstream in(file);
    nlohmann::json post = nlohmann::json::parse(in, nullptr, false);
    if (!post.is_object() || !post.contains("id") || !post["id"].is_number_integer()) {
        std::cerr << "glimbo-services: skipping " << file << ": not a post with an integer id\n";
        return std::nullopt;
    }
    return post;
}

}  // namespace

std::optional<nlohmann::json> NewestPost(const std::filesystem::path& folder,
                                         const std::string& tag) {
    std::optional<nlohmann::json> newest;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        std::optional<nlohmann::json> post = ReadPost(entry.path());
        if (!post || post->value("tag", "") != tag) {
            continue;
        }
        if (!newest || (*post)["id"].get<long long>() > (*newest)["id"].get<long long>()) {
            newest = std::move(post);
        }
    }
    return newest;
}

}  // namespace services_tool
