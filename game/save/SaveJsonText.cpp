/*
 * Prints a save record's JSON in a fixed layout and parses it back. FormatSaveJson walks the
 * top-level members: arrays go through ListBlock and other values through Inline, which recurses
 * through InlineObject for nested objects. Floats go through FormatSingle, which tests its own
 * short form by parsing it. On the way in, ParseSaveJson rewrites negative zeros in the raw text,
 * because the sign has to be secured before the parser sees the number.
 */
#include "game/save/SaveJsonText.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/BitCast.h"
#include "engine/core/FloatText.h"
#include "game/save/SaveJsonError.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;

std::string Inline(const Json& value);

std::string Quoted(std::string_view text) {
    // Strict handling makes dump throw Json::type_error on text that is not valid UTF-8 instead of
    // altering it; the -1 indent keeps the result on one line.
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::strict);
}

std::string InlineObject(const Json& object) {
    std::string out = "{";
    const char* separator = "";
    for (const auto& item : object.items()) {
        out += separator + Quoted(item.key()) + ": " + Inline(item.value());
        separator = ", ";
    }
    return out + "}";
}

std::string Inline(const Json& value) {
    if (value.is_object()) {
        return InlineObject(value);
    }
    if (value.is_number_float()) {
        // The library stores floats as double, whose own dump would show the widening: 0.1f would
        // print as 0.10000000149011612.
        return FormatSingle(static_cast<float>(value.get<double>()));
    }
    return value.dump(-1, ' ', false, Json::error_handler_t::strict);
}

std::string ListBlock(const Json& list) {
    if (list.empty()) {
        return "[]";
    }
    std::string out = "[\n";
    const char* separator = "";
    for (const Json& item : list) {
        out += separator + std::string("    ") + Inline(item);
        separator = ",\n";
    }
    return out + "\n  ]";
}

std::string FormatWithPrecision(float value, int precision) {
    char buffer[32];
    const auto result = engine::FloatToChars(buffer, buffer + sizeof buffer, value,
                                             std::chars_format::general, precision);
    return std::string(buffer, result.ptr);
}

bool ReadsBackAs(const std::string& text, float value) {
    float parsed = 0;
    engine::FloatFromChars(text.data(), text.data() + text.size(), parsed);
    // Comparing bits tells 0 from -0, which == would call equal.
    return engine::BitCast<std::uint32_t>(parsed) == engine::BitCast<std::uint32_t>(value);
}

// Whether text[i] starts the number "-0" (and not "-0.5" or "-0e1"), outside any string.
bool IsNegativeZero(std::string_view text, std::size_t i) {
    if (text.compare(i, 2, "-0") != 0) {
        return false;
    }
    const std::size_t next = i + 2;
    return next == text.size() || (std::isdigit(static_cast<unsigned char>(text[next])) == 0 &&
                                   text[next] != '.' && text[next] != 'e' && text[next] != 'E');
}

std::string KeepNegativeZero(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        out += c;
        if (inString) {
            // An escaped character is copied along with its backslash, so that an escaped quote
            // does not end the string.
            if (c == '\\' && i + 1 < text.size()) {
                out += text[++i];
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (IsNegativeZero(text, i)) {
            // The minus is already in out, so -0 becomes -0.0, and the extra step skips the
            // source's 0.
            out += "0.0";
            ++i;
        }
    }
    return out;
}

}  // namespace

std::string FormatSingle(float value) {
    std::string text = FormatWithPrecision(value, 7);
    // 216.666672 at 7 digits is 216.6667, which parses to another float, so 9 digits are used; 0.1
    // reads back at once and stays short.
    if (!ReadsBackAs(text, value)) {
        text = FormatWithPrecision(value, 9);
    }
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

std::string FormatSaveJson(const Json& save) {
    std::string out = "{\n";
    const char* separator = "";
    for (const auto& item : save.items()) {
        const Json& value = item.value();
        out += separator + std::string("  ") + Quoted(item.key()) + ": " +
               (value.is_array() ? ListBlock(value) : Inline(value));
        separator = ",\n";
    }
    return out + "\n}\n";
}

Json ParseSaveJson(std::string_view text) {
    try {
        return Json::parse(KeepNegativeZero(text));
    } catch (const Json::parse_error& error) {
        throw SaveJsonError(std::string("bad JSON: ") + error.what());
    }
}

}  // namespace game
