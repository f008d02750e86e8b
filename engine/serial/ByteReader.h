#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/core/BitCast.h"

namespace engine::nrbf {

// A bounds-checked little-endian cursor over untrusted bytes. Every read checks that the
// bytes are there first and throws FormatError naming the offset when they are not.
class ByteReader {
  public:
    explicit ByteReader(std::span<const std::byte> bytes) : bytes_(bytes) {}

    std::uint8_t U8() {
        Need(1);
        return std::to_integer<std::uint8_t>(bytes_[offset_++]);
    }
    std::uint32_t U32() {
        Need(4);
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            value |= std::to_integer<std::uint32_t>(bytes_[offset_ + i]) << (8 * i);
        }
        offset_ += 4;
        return value;
    }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    float F32() { return engine::BitCast<float>(U32()); }
    // A string with a 7-bit-encoded length, checked to be UTF-8.
    std::string String();

    std::size_t Offset() const { return offset_; }
    std::size_t Remaining() const { return bytes_.size() - offset_; }
    // Throws unless `count` more bytes are there.
    void Need(std::size_t count) const {
        if (count > Remaining()) {
            Truncated(count);
        }
    }
    // Steps over `expected` when the next bytes are exactly those; false otherwise.
    bool Match(std::span<const std::byte> expected);

  private:
    [[noreturn]] void Truncated(std::size_t count) const;
    std::int32_t LengthPrefix();

    std::span<const std::byte> bytes_;
    std::size_t offset_ = 0;
};

}  // namespace engine::nrbf
