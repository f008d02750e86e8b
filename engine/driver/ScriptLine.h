#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

namespace engine {

// No command comes near this; a longer line is refused before it fills memory.
constexpr std::size_t kMaxScriptLineBytes = 64 * 1024;
// A message shows this much of a line or a word, however long it is.
constexpr std::size_t kMaxQuotedCharacters = 80;

enum class ScriptLineRead {
    Line,     // `line` holds the next line, without its end
    TooLong,  // `line` holds the first kMaxScriptLineBytes bytes; the rest is left unread
    End,
};

// Reads the next line, never more than kMaxScriptLineBytes of it.
ScriptLineRead ReadScriptLine(std::istream& in, std::string& line);

// At most kMaxQuotedCharacters characters of `text` (whole UTF-8 characters, "..." when cut),
// control characters shown as "?", so a message stays one short, readable line.
std::string Excerpt(std::string_view text);

}  // namespace engine
