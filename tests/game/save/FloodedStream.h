#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace game::testing {

// A serialised stream of a header and then `records` empty strings, six bytes each: no
// real save holds so many records, so a reader must refuse it early.
inline std::vector<std::byte> FloodedStream(std::size_t records) {
    constexpr std::uint8_t kHeader[] = {0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF,
                                        1, 0, 0, 0, 0, 0,    0,    0};
    std::vector<std::byte> bytes;
    for (const std::uint8_t b : kHeader) {
        bytes.push_back(std::byte{b});
    }
    for (std::size_t id = 2; id < records + 2; ++id) {
        bytes.push_back(std::byte{6});
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<std::byte>((id >> shift) & 0xFF));
        }
        bytes.push_back(std::byte{0});
    }
    bytes.push_back(std::byte{11});
    return bytes;
}

}  // namespace game::testing
