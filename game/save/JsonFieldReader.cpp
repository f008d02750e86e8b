/*
 * Reads typed values out of one JSON object and writes floats back as JSON. The getters reach the
 * object through Member and Optional, which note each key found; RejectUnknown compares those
 * notes with the object's keys, so it belongs after the last read. Problems leave through Fail,
 * which throws. The reader keeps only a reference to the object, which must outlive it unchanged.
 * SpecialSingle and SingleToJson mirror each other and must change together.
 */
#include "game/save/JsonFieldReader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/BitCast.h"
#include "engine/serial/BigIntegerNrbf.h"
#include "engine/serial/NrbfReader.h"
#include "game/save/SaveJsonError.h"

namespace game {

namespace {

// The platform's own NaN; other NaNs keep their bits in the text so that they write back.
constexpr std::uint32_t kPlatformNaN = 0xFFC00000;

std::optional<float> SpecialSingle(const std::string& text) {
    if (text == "NaN") {
        return engine::BitCast<float>(kPlatformNaN);
    }
    if (text == "Infinity" || text == "-Infinity") {
        const float infinity = std::numeric_limits<float>::infinity();
        return text.front() == '-' ? -infinity : infinity;
    }
    unsigned bits = 0;
    char end = 0;
    // "NaN(0x" is 6 characters, the digits 8 and the bracket 1, which makes 15; "NaN(0x7FC0)" or
    // text after the bracket is refused. The bits must also form a NaN: 0x3F800000 is the number 1
    // and fails.
    if (std::sscanf(text.c_str(), "NaN(0x%8X%c", &bits, &end) == 2 && end == ')' &&
        text.size() == 15 && std::isnan(engine::BitCast<float>(static_cast<std::uint32_t>(bits)))) {
        return engine::BitCast<float>(static_cast<std::uint32_t>(bits));
    }
    return std::nullopt;
}

// Allows one leading minus. An empty text, a lone "-" and "+5" all fail.
bool IsDecimal(std::string_view text) {
    if (!text.empty() && text.front() == '-') {
        text.remove_prefix(1);
    }
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

JsonFieldReader::JsonFieldReader(const nlohmann::ordered_json& object, std::string context)
    : object_(object), context_(std::move(context)) {
    if (!object_.is_object()) {
        throw SaveJsonError(context_.empty() ? "expected a JSON object"
                                             : context_ + ": expected a JSON object");
    }
}

// With context "a" and key "b" the message starts "member a.b: "; without a context it names the
// key alone.
void JsonFieldReader::Fail(std::string_view key, std::string_view problem) const {
    std::string where = context_.empty() ? "" : context_ + ".";
    throw SaveJsonError("member " + where + std::string(key) + ": " + std::string(problem));
}

const nlohmann::ordered_json* JsonFieldReader::Optional(std::string_view key) {
    const auto found = object_.find(key);
    if (found == object_.end()) {
        return nullptr;
    }
    // Notes the object's own key rather than the caller's view, whose text may be gone by the time
    // RejectUnknown looks. A key read twice is noted twice, which does no harm.
    used_.push_back(found.key());
    return &*found;
}

const nlohmann::ordered_json& JsonFieldReader::Member(std::string_view key) {
    if (const auto* value = Optional(key)) {
        return *value;
    }
    // Fail never returns, so no value is needed after it.
    Fail(key, "missing");
}

bool JsonFieldReader::Bool(std::string_view key) {
    const auto& value = Member(key);
    if (!value.is_boolean()) {
        Fail(key, "expected true or false");
    }
    return value.get<bool>();
}

std::int32_t JsonFieldReader::Int32(std::string_view key) {
    const auto& value = Member(key);
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        // An unsigned value above the 64-bit signed range would wrap in number:
        // 18446744073709551615 becomes -1 and would pass the range test below.
        if (value.is_number_unsigned() && value.get<std::uint64_t>() > INT32_MAX) {
            Fail(key, "out of the 32-bit range");
        }
        if (number >= std::numeric_limits<std::int32_t>::min() &&
            number <= std::numeric_limits<std::int32_t>::max()) {
            return static_cast<std::int32_t>(number);
        }
        Fail(key, "out of the 32-bit range");
    }
    // A zero written as a float is taken; other floats, 1.0 included, are refused even when whole.
    if (value.is_number_float() && value.get<double>() == 0) {
        return 0;  // "-0"
    }
    Fail(key, "expected a 32-bit integer");
}

float JsonFieldReader::Single(std::string_view key) {
    const auto& value = Member(key);
    if (value.is_string()) {
        if (const std::optional<float> special =
                SpecialSingle(value.get_ref<const std::string&>())) {
            return *special;
        }
        Fail(key, "expected a number, \"NaN\", \"Infinity\" or \"-Infinity\"");
    }
    if (!value.is_number()) {
        Fail(key, "expected a number");
    }
    // 1e39 is beyond the largest float, about 3.4e38, so it narrows to infinity and is refused.
    // Infinity itself has to come as a string.
    const auto single = static_cast<float>(value.get<double>());
    if (!std::isfinite(single)) {
        Fail(key, "out of the 32-bit float range");
    }
    return single;
}

engine::BigInteger JsonFieldReader::BigInteger(std::string_view key) {
    const auto& value = Member(key);
    if (!value.is_string() || !IsDecimal(value.get_ref<const std::string&>())) {
        Fail(key, "expected a string of decimal digits");
    }
    const auto& text = value.get_ref<const std::string&>();
    // Digits are counted first so that a hostile length costs nothing to refuse.
    const std::size_t digits = text.size() - (text.front() == '-' ? 1 : 0);
    // Stays at its default until the digit count has passed. The count is tested first again
    // below, so FitsInSave is asked only about a number really built from the text. Leading zeros
    // count as digits.
    engine::BigInteger number;
    if (digits <= engine::nrbf::kMaxBigIntegerDigits) {
        number = engine::BigInteger(text);
    }
    if (digits > engine::nrbf::kMaxBigIntegerDigits || !engine::nrbf::FitsInSave(number)) {
        Fail(key, "wider than the " + std::to_string(engine::nrbf::kMaxBigIntegerBits) +
                      " bits a save holds");
    }
    return number;
}

// Null is a valid value and gives an empty optional; an absent member still fails in Member.
std::optional<std::string> JsonFieldReader::String(std::string_view key) {
    const auto& value = Member(key);
    if (value.is_null()) {
        return std::nullopt;
    }
    if (!value.is_string()) {
        Fail(key, "expected a string or null");
    }
    return value.get<std::string>();
}

std::string JsonFieldReader::LibraryName(std::string_view key) {
    std::optional<std::string> text = String(key);
    if (!text || !engine::nrbf::IsReadableLibraryName(*text)) {
        Fail(key, "expected a library name: a non-empty string");
    }
    return std::move(*text);
}

void JsonFieldReader::ExpectString(std::string_view key, std::string_view expected) {
    // Compares as JSON values, so a number or null gives this same error instead of a type error.
    if (Member(key) != expected) {
        Fail(key, "expected \"" + std::string(expected) + "\"");
    }
}

void JsonFieldReader::RejectUnknown() const {
    // Covers this object's own members only; a nested object needs a reader of its own. The first
    // unknown member ends the check.
    for (const auto& item : object_.items()) {
        if (std::find(used_.begin(), used_.end(), item.key()) == used_.end()) {
            Fail(item.key(), "unknown");
        }
    }
}

nlohmann::ordered_json SingleToJson(float value) {
    const auto bits = engine::BitCast<std::uint32_t>(value);
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // Must come before the general NaN case, which would write the platform's NaN by its bits.
    if (bits == kPlatformNaN) {
        return "NaN";
    }
    if (std::isnan(value)) {
        // The text takes 15 characters and a terminator, which fits in 24.
        char text[24];
        std::snprintf(text, sizeof text, "NaN(0x%08X)", static_cast<unsigned>(bits));
        return text;
    }
    // Every finite float is exact as a double, so Single narrows it back to the same value.
    return static_cast<double>(value);
}

}  // namespace game
