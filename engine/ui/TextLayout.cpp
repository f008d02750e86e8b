/*
 * Splits text into styled runs, cuts each run into tokens and lays the tokens out greedily,
 * starting a new line when the next one would pass the maximum width. Neighbouring tokens of equal
 * style are joined into one piece, across run borders too, and each piece's x follows from the one
 * before it. Ascents, heights and line widths are worked out last, once it is settled which pieces
 * share a line.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Fonts.h"
#include "engine/ui/RichText.h"

namespace engine {
namespace {

// Equality over all three fields decides whether a token joins the piece before it or starts a new
// one.
struct Style {
    std::optional<Color> color;
    bool bold = false;
    int size = 0;
    bool operator==(const Style&) const = default;
};

std::string_view TrimTrailingSpaces(std::string_view text) {
    std::size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

// A hyphen inside a word ("Whack-a-Glimbo") is a place to break too, not a leading minus.
bool BreaksAfterHyphen(std::string_view text, std::size_t i, std::size_t start) {
    // Looking two characters back stays inside the token because i is at least start + 2. In
    // "Whack-a" the break falls before the "a"; "-5" stays whole because its hyphen is the token's
    // first character, and "a--b" because two hyphens meet.
    return i > start + 1 && text[i - 1] == '-' && text[i - 2] != ' ' && text[i - 2] != '-' &&
           text[i] != '-' && text[i] != ' ';
}

// Words with the spaces after them (or split after a hyphen), and line breaks on their own.
std::vector<std::string_view> Tokens(std::string_view text) {
    // The views point into `text`, which must outlive them. "a  b-c\nd" gives "a  ", "b-", "c",
    // "\n" and "d".
    std::vector<std::string_view> tokens;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool wordStarts = (i > start && text[i] != ' ' && text[i - 1] == ' ') ||
                          BreaksAfterHyphen(text, i, start);
        if (text[i] == '\n' || wordStarts) {
            if (i > start) {
                tokens.push_back(text.substr(start, i - start));
            }
            start = i;
        }
        if (text[i] == '\n') {
            tokens.push_back(text.substr(i, 1));
            start = i + 1;
        }
    }
    if (start < text.size()) {
        tokens.push_back(text.substr(start));
    }
    return tokens;
}

float Width(std::string_view text, const Style& style) {
    return Fonts::Get().Measure(text, style.size, style.bold).x;
}

class LineBreaker {
  public:
    // One line is there from the start, so lines_.back() is valid and an empty text still gives
    // one line with a height.
    LineBreaker(const TextLayout::Options& options) : options_(options) { lines_.emplace_back(); }

    void Add(std::string_view token, const Style& style) {
        if (token == "\n") {
            lines_.emplace_back();
            return;
        }
        TextLayout::Line& line = lines_.back();
        // A token wider than maxWidth is not split: on an empty line it is accepted as it is and
        // sticks out.
        if (options_.wordWrap && !line.pieces.empty() &&
            WidthWith(line, token, style) > options_.maxWidth) {
            lines_.emplace_back();
        }
        Append(lines_.back(), token, style);
    }

    std::vector<TextLayout::Line> Finish() {
        for (TextLayout::Line& line : lines_) {
            Measure(line);
        }
        // This empties the breaker, so it can be called only once.
        return std::move(lines_);
    }

  private:
    static Style StyleOf(const TextLayout::Piece& piece) {
        return {piece.color, piece.bold, piece.size};
    }

    // The line's width once the token is added, its trailing spaces not counted.
    static float WidthWith(const TextLayout::Line& line, std::string_view token,
                           const Style& style) {
        const TextLayout::Piece& last = line.pieces.back();
        // With the same style the token will be joined to the last piece, so both are measured as
        // one string; kerning can make that differ from the sum of two widths.
        if (StyleOf(last) == style) {
            return last.x + Width(TrimTrailingSpaces(last.text + std::string(token)), style);
        }
        return last.x + Width(last.text, StyleOf(last)) + Width(TrimTrailingSpaces(token), style);
    }

    static void Append(TextLayout::Line& line, std::string_view token, const Style& style) {
        if (!line.pieces.empty() && StyleOf(line.pieces.back()) == style) {
            line.pieces.back().text += token;
            return;
        }
        float x = 0;
        if (!line.pieces.empty()) {
            const TextLayout::Piece& last = line.pieces.back();
            x = last.x + Width(last.text, StyleOf(last));
        }
        line.pieces.push_back({std::string(token), style.color, style.bold, style.size, x, 0});
    }

    void Measure(TextLayout::Line& line) const {
        Fonts& fonts = Fonts::Get();
        // A blank line has no piece to take a height from, so it gets that of the base font.
        if (line.pieces.empty()) {
            line.ascent = fonts.Ascent(options_.fontSize, options_.bold);
            line.height = fonts.Measure("", options_.fontSize, options_.bold).y;
            return;
        }
        for (TextLayout::Piece& piece : line.pieces) {
            piece.ascent = fonts.Ascent(piece.size, piece.bold);
            line.ascent = std::max(line.ascent, piece.ascent);
        }
        // The line's ascent must be final before this second pass. Pieces with ascent 30 and
        // height 40, and ascent 15 and height 22, reach 10 and 7 below the baseline, so the line
        // is 30 + 10 = 40 high.
        for (const TextLayout::Piece& piece : line.pieces) {
            float below = fonts.Measure("", piece.size, piece.bold).y - piece.ascent;
            line.height = std::max(line.height, line.ascent + below);
        }
        const TextLayout::Piece& last = line.pieces.back();
        line.width = last.x + Width(TrimTrailingSpaces(last.text), StyleOf(last));
    }

    // Held by reference, so the options must outlive the breaker.
    const TextLayout::Options& options_;
    std::vector<TextLayout::Line> lines_;
};

}  // namespace

std::vector<TextLayout::Line> TextLayout::Build(std::string_view text, const Options& options) {
    std::vector<RichText::Run> runs;
    if (options.richText) {
        runs = RichText::Parse(text);
    } else {
        runs.emplace_back().text = std::string(text);
    }
    LineBreaker breaker(options);
    for (const RichText::Run& run : runs) {
        // A markup size of 20 at scale 0.5 becomes 10, and never less than 1. A run without its
        // own size takes fontSize unscaled.
        int size = run.size
                       ? std::max(1, static_cast<int>(std::lround(*run.size * options.markupScale)))
                       : options.fontSize;
        Style style{run.color, run.bold || options.bold, size};
        for (std::string_view token : Tokens(run.text)) {
            breaker.Add(token, style);
        }
    }
    return breaker.Finish();
}

// The widest line by the sum of the heights; no lines give a zero size.
Vec2 TextLayout::Size(const std::vector<Line>& lines) {
    Vec2 size;
    for (const Line& line : lines) {
        size.x = std::max(size.x, line.width);
        size.y += line.height;
    }
    return size;
}

}  // namespace engine
