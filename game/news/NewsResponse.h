#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {

// A post as the news service sends it; members it leaves out keep these values.
struct BlogData {
    std::int32_t id = 0;
    std::string title;
    std::string seo_title;
    std::string type;
    std::string tag;
    std::optional<std::string> blog;  // absent from the answer: nothing to show
    std::string posted;
    std::int32_t views = 0;
    std::int32_t likes = 0;
};

struct NewsResponse {
    BlogData data;
};

// Reads an answer body; throws std::runtime_error with the reason when it is not one.
NewsResponse ParseNewsResponse(const std::string& body);

}  // namespace game
