#include "engine/ui/WrappedLines.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr auto npos = std::string_view::npos;

// A line is first tried with this many bytes, then with twice as many while it all fits.
constexpr std::size_t kFirstTry = 64;
// Zero-width characters could make a whole post one line; no line is longer than this.
constexpr std::size_t kMostBytes = 16384;

bool ContinuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

// `at` moved back to the start of the character it falls in.
std::size_t CharacterStart(std::string_view text, std::size_t at) {
    while (at > 0 && at < text.size() && ContinuesCharacter(text[at])) {
        --at;
    }
    return at;
}

std::size_t FirstCharacterEnd(std::string_view text) {
    std::size_t end = 1;
    while (end < text.size() && ContinuesCharacter(text[end])) {
        ++end;
    }
    return std::min(end, text.size());
}

}  // namespace

WrappedLines::WrappedLines(std::string_view text, float width, Measure measure)
    : text_(text), width_(width), measure_(std::move(measure)) {}

// The longest run of whole characters from the chunk's start that fits the width.
std::size_t WrappedLines::FittingPrefix(std::string_view chunk) const {
    std::vector<std::size_t> ends;
    for (std::size_t at = 1; at <= chunk.size(); ++at) {
        if (at == chunk.size() || !ContinuesCharacter(chunk[at])) {
            ends.push_back(at);
        }
    }
    std::size_t fitting = 0;
    std::size_t low = 0;
    std::size_t high = ends.size();
    while (low < high) {
        std::size_t middle = (low + high) / 2;
        if (measure_(chunk.substr(0, ends[middle])) <= width_) {
            fitting = ends[middle];
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return fitting;
}

std::size_t WrappedLines::FittingBytes(std::string_view line) const {
    std::size_t tried = std::min(line.size(), kFirstTry);
    while (true) {
        tried = std::max(CharacterStart(line, tried), FirstCharacterEnd(line));
        std::string_view chunk = line.substr(0, tried);
        if (measure_(chunk) > width_) {
            return FittingPrefix(chunk);
        }
        if (tried == line.size() || tried >= kMostBytes) {
            return tried;
        }
        tried = std::min(line.size(), tried * 2);
    }
}

WrappedLines::Break WrappedLines::NextBreak(std::size_t start) const {
    // Only as far as a line can reach is looked at, so a post with no line breaks costs
    // what a short one does.
    std::string_view rest = text_.substr(start, kMostBytes);
    const std::size_t newline = rest.find('\n');
    const bool paragraphEnds = newline != npos || start + rest.size() == text_.size();
    rest = newline != npos ? rest.substr(0, newline)
                           : rest.substr(0, CharacterStart(text_, start + rest.size()) - start);
    if (rest.empty() && !paragraphEnds) {
        rest = text_.substr(start, kMostBytes);  // no character starts in reach: not text
    }
    std::size_t fitting = FittingBytes(rest);
    if (fitting == rest.size()) {
        std::size_t end = start + rest.size();
        if (!paragraphEnds) {
            return {end, end};
        }
        return {end, newline != npos ? end + 1 : npos};
    }
    // Wrap at the last space that follows a word; with none, break the word itself.
    std::size_t space = rest.find_last_of(' ', fitting);
    std::size_t wordStart = rest.find_first_not_of(' ');
    std::size_t end = space != npos && wordStart < space ? space : 0;
    while (end > 0 && rest[end - 1] == ' ') {
        --end;
    }
    if (end == 0) {
        end = std::max(fitting, FirstCharacterEnd(rest));
    }
    std::size_t next = text_.find_first_not_of(' ', start + end);
    if (next == npos) {
        return {start + end, npos};
    }
    // The spaces that wrapped may end the paragraph too.
    return {start + end, text_[next] == '\n' ? next + 1 : next};
}

void WrappedLines::Reach(std::size_t line, std::size_t start) {
    if (line <= reachedLine_) {
        return;
    }
    reachedLine_ = line;
    reachedStart_ = start;
    if (line % kMarkEvery == 0) {
        marks_.push_back(start);
    }
}

std::optional<std::size_t> WrappedLines::StartOf(std::size_t line) {
    if (count_ && line >= *count_) {
        return std::nullopt;
    }
    std::size_t at = reachedLine_;
    std::size_t start = reachedStart_;
    if (line < reachedLine_) {
        at = line / kMarkEvery * kMarkEvery;
        start = marks_[line / kMarkEvery];
    }
    while (at < line) {
        Break next = NextBreak(start);
        if (next.next == npos) {
            count_ = at + 1;
            return std::nullopt;
        }
        start = next.next;
        Reach(++at, start);
    }
    return start;
}

std::vector<std::string_view> WrappedLines::Lines(std::size_t first, std::size_t count) {
    std::vector<std::string_view> lines;
    std::optional<std::size_t> start = StartOf(first);
    for (std::size_t at = first; start && lines.size() < count; ++at) {
        Break next = NextBreak(*start);
        lines.push_back(text_.substr(*start, next.end - *start));
        if (next.next == npos) {
            count_ = at + 1;
            break;
        }
        start = next.next;
        Reach(at + 1, *start);
    }
    return lines;
}

std::size_t WrappedLines::Count() {
    if (!count_) {
        StartOf(std::numeric_limits<std::size_t>::max());
    }
    return *count_;
}

}  // namespace engine
