/*
 * Converts floating-point numbers to text and back with the calling rules of to_chars and
 * from_chars. With libc++ the work goes through snprintf and strtof, whose results are reshaped to
 * match; with other standard libraries it goes straight to the std functions.
 */
#include "engine/core/FloatText.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace engine {

std::to_chars_result printf_text::ToChars(char* first, char* last, double value,
                                          std::chars_format format, int precision) {
    const char* pattern = format == std::chars_format::scientific ? "%.*e"
                          : format == std::chars_format::fixed    ? "%.*f"
                                                                  : "%.*g";
    const int size = static_cast<int>(last - first);
    // printf also writes the terminating zero, which to_chars never does.
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    const int written = std::snprintf(text.data(), text.size(), pattern, precision, value);
    // snprintf returns the length it needed, even when it cut the text: 12.50 in a space of 3
    // gives 5. The caller's buffer is then left untouched.
    if (written < 0 || written > size) {
        return {last, std::errc::value_too_large};
    }
    std::copy(text.data(), text.data() + written, first);
    return {first + written, std::errc{}};
}

// from_chars takes no leading blanks or plus sign, and leaves the value alone on failure.
std::from_chars_result printf_text::FromChars(const char* first, const char* last, float& value) {
    // strtof needs a terminating zero, which the caller's range need not have.
    const std::string text(first, last);
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])) || text[0] == '+') {
        return {first, std::errc::invalid_argument};
    }
    char* end = nullptr;
    // strtof sets errno on a range error but does not clear it on success, so an old error would
    // be mistaken for a new one.
    errno = 0;
    const float parsed = std::strtof(text.c_str(), &end);
    if (end == text.c_str()) {
        return {first, std::errc::invalid_argument};
    }
    // end points into the copy, so its distance is carried over to the caller's text: "1.5px"
    // stops at first + 3.
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) {
        return {stop, std::errc::result_out_of_range};
    }
    value = parsed;
    return {stop, std::errc{}};
}

#if defined(_LIBCPP_VERSION)

std::to_chars_result FloatToChars(char* first, char* last, double value, std::chars_format format,
                                  int precision) {
    return printf_text::ToChars(first, last, value, format, precision);
}

std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
    return printf_text::FromChars(first, last, value);
}

#else

// Here the standard library converts floats itself, so arguments and results pass through
// unchanged.
std::to_chars_result FloatToChars(char* first, char* last, double value, std::chars_format format,
                                  int precision) {
    return std::to_chars(first, last, value, format, precision);
}

std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
    return std::from_chars(first, last, value);
}

#endif

}  // namespace engine
