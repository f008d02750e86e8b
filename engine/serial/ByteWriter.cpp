#include "engine/serial/ByteWriter.h"

#include <bit>

namespace engine::nrbf {

void ByteWriter::U32(std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        U8(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

void ByteWriter::F32(float value) {
    U32(std::bit_cast<std::uint32_t>(value));
}

void ByteWriter::String(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    while (length >= 0x80) {
        U8(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    U8(static_cast<std::uint8_t>(length));
    const auto* data = reinterpret_cast<const std::byte*>(text.data());
    bytes_.insert(bytes_.end(), data, data + text.size());
}

}  // namespace engine::nrbf
