/*
 * Checks a coupon answer strictly and extracts its two amounts. ParseCouponItems finds the items
 * object and ReadInteger converts each member through its text, so 25 and "25" read alike. Both
 * members are required, and one bad value rejects the whole answer.
 */
#include "game/coupons/CouponItems.h"

#include <charconv>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace game {
namespace {

using nlohmann::json;

// The value's text: digits as the answer wrote them, whether as a number or as text.
std::string TextOf(const json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

std::int32_t ReadInteger(const json& items, const char* name) {
    auto member = items.find(name);
    if (member == items.end()) {
        throw std::runtime_error(std::string("no member items.") + name);
    }
    const std::string text = TextOf(*member);
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12x" and 1.5 stop early, and 2147483648 is out of range. A
    // negative number passes here.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw std::runtime_error(std::string("items.") + name + " is not a 32-bit integer");
    }
    return value;
}

}  // namespace

CouponItems ParseCouponItems(const std::string& body) {
    // With exceptions turned off, bad JSON comes back as a discarded value.
    const json answer = json::parse(body, nullptr, false);
    if (answer.is_discarded()) {
        throw std::runtime_error("the answer is not JSON");
    }
    auto items = answer.is_object() ? answer.find("items") : answer.end();
    if (items == answer.end() || !items->is_object()) {
        throw std::runtime_error("no object items");
    }
    CouponItems read;
    read.glimbos = ReadInteger(*items, "glimbos");
    read.prestige = ReadInteger(*items, "prestige");
    return read;
}

}  // namespace game
