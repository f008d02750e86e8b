#pragma once

#include <cstddef>
#include <string_view>

namespace services_tool {

// Where one HTTP request ends in the bytes read so far, decided from its head alone, so a
// body that is too large is refused before any of it is read.
struct RequestFrame {
    enum class Kind {
        Incomplete,      // more bytes are needed
        Complete,        // the first `length` bytes are one whole request
        HeadTooLarge,    // 431
        BodyTooLarge,    // 413
        LengthRequired,  // 411: only bodies of a stated length are taken
        Malformed,       // 400
    };
    Kind kind = Kind::Incomplete;
    std::size_t length = 0;
    bool expectsContinue = false;  // the head is in and the client waits for "100 Continue"
};

struct FrameLimits {
    std::size_t headBytes = 16 * 1024;
    std::size_t bodyBytes = 64 * 1024;
};

RequestFrame FrameRequest(std::string_view bytes, const FrameLimits& limits);

}  // namespace services_tool
