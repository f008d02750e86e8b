/*
 * Turns the body of a time reply into seconds since 1970 UTC. WorldTimeInstant pulls the string
 * out of the JSON and ParseIsoInstant reads it from left to right. The small helpers share one
 * view and cut off what they match, so the order of the calls is the format itself. Input that
 * does not fit comes back as an empty optional.
 */
#include "game/rewards/WorldTimeAnswer.h"

#include <cctype>
#include <chrono>

#include <nlohmann/json.hpp>

namespace game {
namespace {

// The number written by the next `count` digits of `text`, which it consumes; -1 otherwise.
int TakeDigits(std::string_view& text, std::size_t count) {
    // The length is checked before any indexing, and text is cut only after every digit passed, so
    // a failed take leaves it unchanged.
    if (text.size() < count) {
        return -1;
    }
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            return -1;
        }
        value = value * 10 + (text[i] - '0');
    }
    text.remove_prefix(count);
    return value;
}

bool Take(std::string_view& text, char expected) {
    if (text.empty() || text.front() != expected) {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

// The fraction is dropped, not rounded: ".123456+01:00" leaves "+01:00" for TakeOffset.
void SkipFraction(std::string_view& text) {
    if (Take(text, '.')) {
        while (!text.empty() && std::isdigit(static_cast<unsigned char>(text.front()))) {
            text.remove_prefix(1);
        }
    }
}

// "Z" or "+HH:MM" / "-HH:MM" as minutes east of UTC; nothing when it is neither.
std::optional<int> TakeOffset(std::string_view text) {
    if (text == "Z") {
        return 0;
    }
    const int sign = Take(text, '+') ? 1 : (Take(text, '-') ? -1 : 0);
    const int hours = TakeDigits(text, 2);
    const bool colon = Take(text, ':');
    const int minutes = TakeDigits(text, 2);
    // Text left over after the minutes is refused here, which also makes ParseIsoInstant refuse
    // trailing characters.
    if (sign == 0 || hours < 0 || hours > 14 || !colon || minutes < 0 || minutes > 59 ||
        !text.empty()) {
        return std::nullopt;
    }
    // The sign covers the minutes too: "-03:30" gives -(3 * 60 + 30) = -210.
    return sign * (hours * 60 + minutes);
}

}  // namespace

std::optional<std::int64_t> ParseIsoInstant(std::string_view text) {
    using namespace std::chrono;
    // A failed take does not stop the reading; its -1 or false is caught by the one check below,
    // before the casts to unsigned.
    const int y = TakeDigits(text, 4);
    const bool dash1 = Take(text, '-');
    const int mo = TakeDigits(text, 2);
    const bool dash2 = Take(text, '-');
    const int d = TakeDigits(text, 2);
    const bool t = Take(text, 'T');
    const int h = TakeDigits(text, 2);
    const bool colon1 = Take(text, ':');
    const int mi = TakeDigits(text, 2);
    const bool colon2 = Take(text, ':');
    const int s = TakeDigits(text, 2);
    if (y < 0 || mo < 0 || d < 0 || h < 0 || mi < 0 || s < 0 ||
        !(dash1 && dash2 && t && colon1 && colon2) || h > 23 || mi > 59 || s > 59) {
        return std::nullopt;
    }
    const year_month_day date{year(y), month(unsigned(mo)), day(unsigned(d))};
    SkipFraction(text);
    const std::optional<int> offset = TakeOffset(text);
    // Rejects days the calendar lacks, such as 30 February, before they enter the arithmetic.
    if (!date.ok() || !offset) {
        return std::nullopt;
    }
    const sys_seconds local = sys_days(date) + hours(h) + minutes(mi) + seconds(s);
    // East of UTC is ahead, so the offset is subtracted: 23:30 at +01:00 is 22:30 UTC.
    return (local - minutes(*offset)).time_since_epoch().count();
}

std::optional<std::int64_t> WorldTimeInstant(const std::string& body) {
    // With exceptions off, bad JSON yields a discarded value, which fails is_object below.
    const nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
    if (!answer.is_object() || !answer.contains("datetime") || !answer["datetime"].is_string()) {
        return std::nullopt;
    }
    return ParseIsoInstant(answer["datetime"].get<std::string>());
}

}  // namespace game
