#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// An ISO 8601 date and time with its offset ("2027-01-31T23:30:00.123456+01:00", or "Z"),
// as seconds since 1970 UTC; nothing when it is not such a time.
std::optional<std::int64_t> ParseIsoInstant(std::string_view text);

// The instant of a world-time answer: its JSON member "datetime"; nothing when the body is
// not JSON or has no such member.
std::optional<std::int64_t> WorldTimeInstant(const std::string& body);

}  // namespace game
