/*
 * Writes a string's byte length in groups of seven bits, lowest first, then its bytes; length 300
 * becomes 0xAC 0x02.
 */
#include "engine/serial/ByteWriter.h"

namespace engine::nrbf {

void ByteWriter::String(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    while (length >= 0x80) {
        U8(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    U8(static_cast<std::uint8_t>(length));
    Bytes(std::as_bytes(std::span(text.data(), text.size())));
}

}  // namespace engine::nrbf
