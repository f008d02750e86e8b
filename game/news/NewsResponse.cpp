/*
 * Turns an answer body into a NewsResponse and checks the type of each member it reads.
 * ParseNewsResponse parses the text and hands the data object to ReadBlog, which fills a BlogData
 * through the two Read overloads, chosen by the field's type. A missing or null member keeps its
 * default, while one of the wrong type rejects the whole answer.
 */
#include "game/news/NewsResponse.h"

#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace game {
namespace {

using nlohmann::json;

// A JSON null counts as absent. The pointer leads into the given object and is valid only as long
// as that is.
const json* Member(const json& object, const char* name) {
    auto it = object.find(name);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

void Read(const json& object, const char* name, std::string& into) {
    if (const json* value = Member(object, name)) {
        if (!value->is_string()) {
            throw std::runtime_error(std::string("member ") + name + " is not a string");
        }
        into = value->get<std::string>();
    }
}

// Large numbers arrive unsigned; read as signed they would wrap (2^64 - 1 becomes -1).
bool FitsInt32(const json& value) {
    using Limits = std::numeric_limits<std::int32_t>;
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <= std::uint64_t(Limits::max());
    }
    // Negative numbers are judged here, down to -2147483648. A value written as 3.0 is held as a
    // float and is refused, although it is whole.
    return value.is_number_integer() && value.get<std::int64_t>() >= Limits::min() &&
           value.get<std::int64_t>() <= Limits::max();
}

void Read(const json& object, const char* name, std::int32_t& into) {
    if (const json* value = Member(object, name)) {
        if (!FitsInt32(*value)) {
            throw std::runtime_error(std::string("member ") + name + " is not a 32-bit integer");
        }
        into = value->get<std::int32_t>();
    }
}

BlogData ReadBlog(const json& object) {
    if (!object.is_object()) {
        throw std::runtime_error("member data is not an object");
    }
    BlogData blog;
    Read(object, "id", blog.id);
    Read(object, "title", blog.title);
    Read(object, "seo_title", blog.seo_title);
    Read(object, "type", blog.type);
    Read(object, "tag", blog.tag);
    // The optional is filled only when the member has a value, so an empty text still counts as a
    // post, unlike a missing one.
    if (Member(object, "blog")) {
        Read(object, "blog", blog.blog.emplace());
    }
    Read(object, "posted", blog.posted);
    Read(object, "views", blog.views);
    Read(object, "likes", blog.likes);
    return blog;
}

}  // namespace

NewsResponse ParseNewsResponse(const std::string& body) {
    json answer;
    try {
        answer = json::parse(body);
    } catch (const json::exception& error) {
        // The library's exceptions do not derive from std::runtime_error, so they are translated
        // into the type that callers catch.
        throw std::runtime_error(error.what());
    }
    if (!answer.is_object()) {
        throw std::runtime_error("the answer is not a JSON object");
    }
    NewsResponse response;
    // An answer without data is accepted and yields id 0 and no post text.
    if (const json* data = Member(answer, "data")) {
        response.data = ReadBlog(*data);
    }
    return response;
}

}  // namespace game
