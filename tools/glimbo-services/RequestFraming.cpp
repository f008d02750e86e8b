/*
 * Finds where the first HTTP request in a buffer ends, or why it cannot be taken. FrameRequest
 * looks for the blank line that closes the head, has the fields that affect framing read into a
 * Head, and compares the stated body length with the limits and the bytes at hand. It keeps no
 * state between calls, so after Incomplete the caller passes the same bytes again with more added.
 */
#include "tools/glimbo-services/RequestFraming.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace services_tool {
namespace {

using Kind = RequestFrame::Kind;

constexpr std::string_view kHeadEnd = "\r\n\r\n";

bool SameWord(std::string_view a, std::string_view b) {
    // tolower is undefined for negative values, which a plain char above 0x7f may be, hence the
    // casts.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

struct Head {
    std::optional<std::size_t> contentLength;
    bool chunked = false;
    bool expectsContinue = false;
    bool malformed = false;
};

void ReadField(std::string_view line, Head& head) {
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) {
        head.malformed = true;
        return;
    }
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = Trimmed(line.substr(colon + 1));
    if (SameWord(name, "Content-Length")) {
        std::size_t length = 0;
        auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
        // An overflowing length is as large as any: refused, not misread.
        if (error == std::errc::result_out_of_range) {
            length = static_cast<std::size_t>(-1);
        } else if (error != std::errc() || end != value.data() + value.size()) {
            head.malformed = true;
        }
        // A repeated length is accepted when it agrees, such as 5 and 5; with 5 and 6 the end of
        // the body would be ambiguous.
        if (head.contentLength && *head.contentLength != length) {
            head.malformed = true;
        }
        head.contentLength = length;
    } else if (SameWord(name, "Transfer-Encoding")) {
        // The value is not looked at: any transfer coding leaves the body without a stated length.
        head.chunked = true;
    } else if (SameWord(name, "Expect")) {
        head.expectsContinue = SameWord(value, "100-continue");
    }
}

Head ReadHead(std::string_view head) {
    Head result;
    std::size_t start = head.find("\r\n");  // the request line is the server's to read
    // `head` ends with the line break of its last field, so every line has an end to find, and the
    // size test stops the loop at that final break.
    while (start != std::string_view::npos && start + 2 < head.size()) {
        start += 2;
        const auto end = head.find("\r\n", start);
        ReadField(head.substr(start, end - start), result);
        start = end;
    }
    return result;
}

}  // namespace

RequestFrame FrameRequest(std::string_view bytes, const FrameLimits& limits) {
    // The window has room for a head of exactly headBytes plus its four closing bytes. With 16384,
    // a blank line starting at offset 16384 is still found; 16388 bytes without one are too many.
    const auto headEnd = bytes.substr(0, limits.headBytes + kHeadEnd.size()).find(kHeadEnd);
    if (headEnd == std::string_view::npos) {
        const bool overLimit = bytes.size() >= limits.headBytes + kHeadEnd.size();
        return {overLimit ? Kind::HeadTooLarge : Kind::Incomplete};
    }
    const Head head = ReadHead(bytes.substr(0, headEnd + 2));
    if (head.malformed) {
        return {Kind::Malformed};
    }
    if (head.chunked) {
        return {Kind::LengthRequired};
    }
    const std::size_t body = head.contentLength.value_or(0);
    // Checked before the sum below, which an overflowing length, stored as the largest size_t,
    // would wrap around.
    if (body > limits.bodyBytes) {
        return {Kind::BodyTooLarge};
    }
    // For a head end at 100 and a body of 20 this is 124: with 123 bytes the request is
    // incomplete, and bytes after the 124th are not part of it.
    const std::size_t length = headEnd + kHeadEnd.size() + body;
    if (bytes.size() < length) {
        return {Kind::Incomplete, 0, head.expectsContinue};
    }
    return {Kind::Complete, length};
}

}  // namespace services_tool
