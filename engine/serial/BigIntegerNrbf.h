#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/BigInteger.h"
#include "engine/serial/NrbfValue.h"

namespace engine::nrbf {

inline constexpr std::string_view kBigIntegerClass = "System.Numerics.BigInteger";
inline constexpr std::string_view kNumericsLibrary =
    "System.Numerics, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// The widest number a save may hold, far past anything play can reach. Wider numbers are
// refused on reading and writing alike: turning one of a million words into text takes
// minutes.
inline constexpr std::size_t kMaxBigIntegerWords = 64;
inline constexpr std::size_t kMaxBigIntegerBits = kMaxBigIntegerWords * 32;
// Decimal digits of the widest number (2^2048 has 617).
inline constexpr std::size_t kMaxBigIntegerDigits = kMaxBigIntegerBits * 30103 / 100000 + 1;

// True when `value` is within the width a save may hold.
bool FitsInSave(const BigInteger& value);

// The platform's big-integer record: "_sign" alone when the value fits in
// -(2^31 - 1)..2^31 - 1, otherwise "_sign" +1 or -1 and "_bits" holding the magnitude in
// 32-bit words, least significant first.
struct BigIntegerRecord {
    std::int32_t sign = 0;
    std::optional<std::vector<std::uint32_t>> bits;  // nullopt: "_bits" is null
};

// Throws std::invalid_argument when `value` does not fit in a save.
BigIntegerRecord ToBigIntegerRecord(const BigInteger& value);

// The value of a record; throws FormatError when the sign does not go with the words or
// there are more words than a save may hold.
BigInteger FromBigIntegerRecord(std::int32_t sign,
                                std::optional<std::span<const std::uint32_t>> bits);

// Reads a record from a graph read by the general reader; throws FormatError when `value`
// is not one.
BigInteger BigIntegerFromNrbf(const Value& value);

}  // namespace engine::nrbf
