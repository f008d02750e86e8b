#pragma once

#include <charconv>

namespace engine {

// std::to_chars / std::from_chars for floating point, which some standard libraries (the
// browser build's) do not have yet. Where they exist these are the standard calls; elsewhere
// the C library's printf and strtof, by which the standard defines the same output.
std::to_chars_result FloatToChars(char* first, char* last, double value, std::chars_format format,
                                  int precision);
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value);

// The C library's way, kept apart so it can be compared with the standard calls.
namespace printf_text {
std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format format,
                             int precision);
std::from_chars_result FromChars(const char* first, const char* last, float& value);
}  // namespace printf_text

}  // namespace engine
