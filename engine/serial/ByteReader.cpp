/*
 * Implements the cursor's multi-byte reads: exact matches, length prefixes and UTF-8 strings.
 * Lengths are checked against the remaining bytes before data is touched, and bad input ends in a
 * FormatError.
 */
#include "engine/serial/ByteReader.h"

#include <cstring>

#include "engine/serial/FormatError.h"
#include "engine/serial/Utf8.h"

namespace engine::nrbf {

void ByteReader::Truncated(std::size_t count) const {
    throw FormatError("truncated: " + std::to_string(count) + " bytes needed at offset " +
                      std::to_string(offset_) + ", " + std::to_string(Remaining()) + " left");
}

bool ByteReader::Match(std::span<const std::byte> expected) {
    if (expected.size() > Remaining() ||
        std::memcmp(expected.data(), bytes_.data() + offset_, expected.size()) != 0) {
        return false;
    }
    // The cursor moves only on a full match, so a caller may try something else at the same
    // offset.
    offset_ += expected.size();
    return true;
}

std::int32_t ByteReader::LengthPrefix() {
    const std::size_t start = offset_;
    std::uint32_t length = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        const std::uint8_t byte = U8();
        // The fifth byte holds bits 28 to 30. Anything above 0x07 would make the length negative
        // or continue it to a sixth byte.
        if (shift == 28 && byte > 0x07) {
            break;
        }
        // Seven bits per byte, lowest first: 0xAC 0x02 gives 44 + 2 * 128 = 300.
        length |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) {
            return static_cast<std::int32_t>(length);
        }
    }
    throw FormatError("bad string length at offset " + std::to_string(start));
}

std::string ByteReader::String() {
    const std::size_t start = offset_;
    const auto length = static_cast<std::size_t>(LengthPrefix());
    Need(length);
    std::string text(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
    offset_ += length;
    if (!IsValidUtf8(text)) {
        throw FormatError("string at offset " + std::to_string(start) + " is not UTF-8");
    }
    return text;
}

}  // namespace engine::nrbf
