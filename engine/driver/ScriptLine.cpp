/*
 * Reads script lines up to a fixed length and shortens text for messages, the one counting bytes
 * and the other UTF-8 characters.
 */
#include "engine/driver/ScriptLine.h"

namespace engine {
namespace {

constexpr std::size_t kMaxCharacterBytes = 4;

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

bool IsControl(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    return (value < 0x20 && byte != '\t') || value == 0x7F;
}

}  // namespace

ScriptLineRead ReadScriptLine(std::istream& in, std::string& line) {
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    using Traits = std::istream::traits_type;
    for (;;) {
        const Traits::int_type next = buffer->sbumpc();
        if (Traits::eq_int_type(next, Traits::eof())) {
            // sbumpc works on the buffer and leaves the stream's state alone, so the end is marked
            // by hand. A last line without a newline still counts as a line.
            in.setstate(std::ios::eofbit);
            return line.empty() ? ScriptLineRead::End : ScriptLineRead::Line;
        }
        const char byte = Traits::to_char_type(next);
        if (byte == '\n') {
            return ScriptLineRead::Line;
        }
        // Tested after the newline, so a line of exactly the limit is accepted.
        if (line.size() == kMaxScriptLineBytes) {
            return ScriptLineRead::TooLong;
        }
        line.push_back(byte);
    }
}

std::string Excerpt(std::string_view text) {
    std::string excerpt;
    std::size_t characters = 0;
    // Starting full makes the first byte open a character even if it is a stray continuation byte.
    std::size_t characterBytes = kMaxCharacterBytes;  // the first byte starts one
    for (char byte : text) {
        // A run of stray continuation bytes counts as characters all the same.
        if (!IsContinuation(byte) || characterBytes == kMaxCharacterBytes) {
            // The 81st character triggers the cut, so a text of exactly 80 gets no "...".
            if (characters++ == kMaxQuotedCharacters) {
                return excerpt + "...";
            }
            characterBytes = 0;
        }
        ++characterBytes;
        excerpt.push_back(IsControl(byte) ? '?' : byte);
    }
    return excerpt;
}

}  // namespace engine
