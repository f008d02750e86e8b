#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/BitCast.h"

namespace engine::nrbf {

// Appends little-endian values and length-prefixed strings to a byte buffer.
class ByteWriter {
  public:
    void U8(std::uint8_t value) { bytes_.push_back(static_cast<std::byte>(value)); }
    void I32(std::int32_t value) { U32(static_cast<std::uint32_t>(value)); }
    void U32(std::uint32_t value) {
        const std::size_t at = bytes_.size();
        bytes_.resize(at + 4);
        for (int i = 0; i < 4; ++i) {
            bytes_[at + i] = static_cast<std::byte>(value >> (8 * i));
        }
    }
    void F32(float value) { U32(engine::BitCast<std::uint32_t>(value)); }
    // A 7-bit-encoded byte length followed by the UTF-8 bytes.
    void String(std::string_view text);
    void Bytes(std::span<const std::byte> bytes) {
        bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    }

    void Reserve(std::size_t count) { bytes_.reserve(count); }
    std::vector<std::byte> Take() { return std::move(bytes_); }

  private:
    std::vector<std::byte> bytes_;
};

}  // namespace engine::nrbf
