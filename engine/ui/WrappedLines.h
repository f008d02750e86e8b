#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// Plain text broken into lines of a width, worked out only as far as they are asked for, so
// a long text costs the lines on show rather than its length. Lines wrap at spaces; a word
// longer than a line breaks inside it. Where every 64th line starts is kept, so going back is
// as cheap as going on. The text must outlive this.
class WrappedLines {
  public:
    // The width a piece of one line takes.
    using Measure = std::function<float(std::string_view)>;

    WrappedLines(std::string_view text, float width, Measure measure);

    // Up to `count` lines from line `first` on; fewer at the end of the text.
    std::vector<std::string_view> Lines(std::size_t first, std::size_t count);
    // How many lines there are; this measures the whole text once.
    std::size_t Count();

  private:
    struct Break {
        std::size_t end;   // where the line's text ends
        std::size_t next;  // where the next line starts; npos after the last line
    };
    static constexpr std::size_t kMarkEvery = 64;

    std::optional<std::size_t> StartOf(std::size_t line);
    void Reach(std::size_t line, std::size_t start);
    Break NextBreak(std::size_t start) const;
    std::size_t FittingBytes(std::string_view line) const;
    std::size_t FittingPrefix(std::string_view chunk) const;

    std::string_view text_;
    float width_;
    Measure measure_;
    std::vector<std::size_t> marks_{0};  // the start of line k * kMarkEvery
    std::size_t reachedLine_ = 0;        // the furthest line whose start is known
    std::size_t reachedStart_ = 0;
    std::optional<std::size_t> count_;  // known once the end has been reached
};

}  // namespace engine
