#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace engine::nrbf {

// A bounds-checked little-endian cursor over untrusted bytes. Every read checks that the
// bytes are there first and throws FormatError naming the offset when they are not.
class ByteReader {
  public:
    explicit ByteReader(std::span<const std::byte> bytes) : bytes_(bytes) {}

    std::uint8_t U8();
    std::int32_t I32();
    std::uint32_t U32();
    float F32();
    // A string with a 7-bit-encoded length, checked to be UTF-8.
    std::string String();

    std::size_t Offset() const { return offset_; }
    std::size_t Remaining() const { return bytes_.size() - offset_; }
    // Throws unless `count` more bytes are there.
    void Need(std::size_t count) const;
    // Steps over `expected` when the next bytes are exactly those; false otherwise.
    bool Match(std::span<const std::byte> expected);

  private:
    std::int32_t LengthPrefix();

    std::span<const std::byte> bytes_;
    std::size_t offset_ = 0;
};

}  // namespace engine::nrbf
