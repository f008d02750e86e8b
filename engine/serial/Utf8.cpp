/*
 * Checks text in one forward pass, skipping ASCII quickly and testing each longer sequence by its
 * lead byte, its second byte's range and then its remaining bytes.
 */
#include "engine/serial/Utf8.h"

#include <cstdint>
#include <cstring>

namespace engine::nrbf {

namespace {

// Length of the sequence a lead byte starts, and the range its second byte must fall in.
struct LeadByte {
    int length;
    std::uint8_t secondMin;
    std::uint8_t secondMax;
};

// Narrowed second-byte ranges shut out bad values early: ED A0 80 would encode the surrogate
// U+D800, but after ED the second byte may not exceed 9F. Leads C0, C1 and F5 upward, and stray
// continuation bytes, start nothing and return false.
bool Classify(std::uint8_t lead, LeadByte& out) {
    if (lead >= 0xC2 && lead <= 0xDF) {
        out = {2, 0x80, 0xBF};
    } else if (lead == 0xE0) {
        out = {3, 0xA0, 0xBF};
    } else if (lead == 0xED) {
        out = {3, 0x80, 0x9F};
    } else if (lead >= 0xE1 && lead <= 0xEF) {
        out = {3, 0x80, 0xBF};
    } else if (lead == 0xF0) {
        out = {4, 0x90, 0xBF};
    } else if (lead >= 0xF1 && lead <= 0xF3) {
        out = {4, 0x80, 0xBF};
    } else if (lead == 0xF4) {
        out = {4, 0x80, 0x8F};
    } else {
        return false;
    }
    return true;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        // Names and most texts are ASCII: step over eight such bytes at a time.
        std::uint64_t word = 0;
        if (text.size() - i >= sizeof word) {
            std::memcpy(&word, text.data() + i, sizeof word);
            // A byte of 80 or more has its top bit set, so one mask tests all eight whatever the
            // byte order.
            if ((word & 0x8080808080808080ull) == 0) {
                i += sizeof word;
                continue;
            }
        }
        const auto lead = static_cast<std::uint8_t>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        LeadByte kind{};
        // The length test must precede the reads below, or a sequence cut off at the end would be
        // read past the text.
        if (!Classify(lead, kind) || text.size() - i < static_cast<std::size_t>(kind.length)) {
            return false;
        }
        const auto second = static_cast<std::uint8_t>(text[i + 1]);
        if (second < kind.secondMin || second > kind.secondMax) {
            return false;
        }
        for (int k = 2; k < kind.length; ++k) {
            if ((static_cast<std::uint8_t>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += kind.length;
    }
    return true;
}

}  // namespace engine::nrbf
