/*
 * Converts big integers to and from the sign-and-words record used in saves. Small values travel
 * in the sign field alone; larger ones put their magnitude into 32-bit words. Both directions
 * enforce the same width limit, by exception type std::invalid_argument on writing and FormatError
 * on reading.
 */
#include "engine/serial/BigIntegerNrbf.h"

#include <iterator>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/serial/ObjectView.h"

namespace engine::nrbf {

namespace {

constexpr std::int32_t kInlineMax = std::numeric_limits<std::int32_t>::max();

}  // namespace

bool FitsInSave(const BigInteger& value) {
    // msb counts from zero, so 2^2047 has 2047 and fits while 2^2048 does not. Zero has no highest
    // bit and is handled apart.
    return value == 0 || boost::multiprecision::msb(abs(value)) < kMaxBigIntegerBits;
}

BigIntegerRecord ToBigIntegerRecord(const BigInteger& value) {
    // -2^31 falls outside this range although it fits an int32, and becomes sign -1 with the
    // single word 0x80000000.
    if (value >= -kInlineMax && value <= kInlineMax) {
        return {value.convert_to<std::int32_t>(), std::nullopt};
    }
    if (!FitsInSave(value)) {
        throw std::invalid_argument("a number wider than " + std::to_string(kMaxBigIntegerBits) +
                                    " bits");
    }
    BigIntegerRecord record{value.sign() < 0 ? -1 : 1, std::vector<std::uint32_t>()};
    // The final false puts the least significant word first: 2^32 becomes {0, 1}.
    export_bits(BigInteger(abs(value)), std::back_inserter(*record.bits), 32, false);
    return record;
}

BigInteger FromBigIntegerRecord(std::int32_t sign,
                                std::optional<std::span<const std::uint32_t>> bits) {
    if (!bits) {
        // Without words the sign field is the number itself, not just -1, 0 or 1.
        return sign;
    }
    if (sign != 1 && sign != -1) {
        throw FormatError("big integer with _bits has _sign " + std::to_string(sign));
    }
    if (bits->size() > kMaxBigIntegerWords) {
        throw FormatError("big integer of " + std::to_string(bits->size()) +
                          " words, more than the " + std::to_string(kMaxBigIntegerWords) +
                          " a save may hold");
    }
    BigInteger magnitude;
    if (!bits->empty()) {  // the library cannot import no words
        import_bits(magnitude, bits->begin(), bits->end(), 32, false);
    }
    return sign < 0 ? BigInteger(-magnitude) : magnitude;
}

BigInteger BigIntegerFromNrbf(const Value& value) {
    const ObjectView view(value, kBigIntegerClass);
    const std::int32_t sign = view.Int32("_sign");
    const Value& bits = view.Member("_bits");
    if (std::holds_alternative<Null>(bits)) {
        return FromBigIntegerRecord(sign, std::nullopt);
    }
    const auto* words = std::get_if<UInt32ArrayPtr>(&bits);
    if (words == nullptr) {
        throw FormatError("big integer _bits is not a UInt32 array");
    }
    return FromBigIntegerRecord(sign, std::span<const std::uint32_t>((*words)->items));
}

}  // namespace engine::nrbf
