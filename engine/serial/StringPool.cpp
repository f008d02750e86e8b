/*
 * Decides whether equal texts become one string object or several, which pointer identity in the
 * graph then reflects.
 */
#include "engine/serial/StringPool.h"

namespace engine::nrbf {

Value StringPool::Get(const std::optional<std::string>& text) {
    if (!text) {
        return Null{};
    }
    if (text->empty()) {
        if (!empty_) {
            empty_ = std::make_shared<const std::string>();
        }
        return empty_;
    }
    if (!internAll_) {
        return std::make_shared<const std::string>(*text);
    }
    if (const auto found = interned_.find(*text); found != interned_.end()) {
        return found->second;
    }
    auto shared = std::make_shared<const std::string>(*text);
    // The key views the characters of the string held as its value, not the caller's text, so it
    // stays valid.
    interned_.emplace(*shared, shared);
    return shared;
}

}  // namespace engine::nrbf
