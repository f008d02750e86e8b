#pragma once

#include <string_view>

#include "engine/core/BigInteger.h"
#include "engine/serial/NrbfValue.h"

namespace engine::nrbf {

inline constexpr std::string_view kBigIntegerClass = "System.Numerics.BigInteger";
inline constexpr std::string_view kNumericsLibrary =
    "System.Numerics, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// How a class declares a big-integer member.
MemberType BigIntegerMemberType();

// The platform's big-integer record: "_sign" alone when the value fits in
// -(2^31 - 1)..2^31 - 1, otherwise "_sign" +1 or -1 and "_bits" holding the magnitude in
// 32-bit words, least significant first.
ObjectPtr BigIntegerToNrbf(const BigInteger& value);

// Reads that record back; throws FormatError when `value` is not one.
BigInteger BigIntegerFromNrbf(const Value& value);

}  // namespace engine::nrbf
