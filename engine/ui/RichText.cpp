/*
 * Splits marked-up text into runs of one style each. Parse looks for '<', lets ReadTag judge the
 * text up to the next '>', and keeps a stack of open tags; StyleOf folds that stack into a style,
 * and Builder joins neighbouring pieces whose styles match. Whatever does not read as a tag stays
 * in the text, so malformed markup is no error. Plain runs the same parse and keeps only the text.
 */
#include "engine/ui/RichText.h"

#include <charconv>

namespace engine {
namespace {

enum class TagKind { Color, Bold, Size };

struct Tag {
    TagKind kind;
    bool closing = false;
    std::optional<Color> color = std::nullopt;
    int size = 0;
};

// Strips one pair of matching quotes. A lone quote or a mismatched pair comes back unchanged,
// which the later parsing then has to judge.
std::string_view Unquoted(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '\'' || value.front() == '"') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

std::optional<int> ParseSize(std::string_view value) {
    value = Unquoted(value);
    int size = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The whole value must be a number from 1 to 500: "40px" is refused because from_chars stops
    // before its end.
    if (error != std::errc{} || end != value.data() + value.size() || size <= 0 || size > 500) {
        return std::nullopt;
    }
    return size;
}

// The text between '<' and '>'.
std::optional<Tag> ReadTag(std::string_view body) {
    if (body == "b") {
        return Tag{TagKind::Bold};
    }
    if (body == "/b" || body == "/color" || body == "/size") {
        TagKind kind = body == "/b"       ? TagKind::Bold
                       : body == "/color" ? TagKind::Color
                                          : TagKind::Size;
        return Tag{kind, true};
    }
    if (body.starts_with("color=")) {
        if (auto color = Color::Parse(Unquoted(body.substr(6)))) {
            return Tag{TagKind::Color, false, color};
        }
    } else if (body.starts_with("size=")) {
        if (auto size = ParseSize(body.substr(5))) {
            return Tag{TagKind::Size, false, std::nullopt, *size};
        }
    }
    return std::nullopt;
}

RichText::Run StyleOf(const std::vector<Tag>& open) {
    RichText::Run style;
    // Goes from the outermost tag inwards, so the innermost colour and size win.
    for (const Tag& tag : open) {
        switch (tag.kind) {
            case TagKind::Color:
                style.color = tag.color;
                break;
            case TagKind::Bold:
                style.bold = true;
                break;
            case TagKind::Size:
                style.size = tag.size;
                break;
        }
    }
    return style;
}

// A closing tag ends the innermost open tag of its kind; false when there is none.
bool Close(std::vector<Tag>& open, TagKind kind) {
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if (it->kind == kind) {
            // A reverse iterator's base lies one past its element, so the next one's base is the
            // tag found. Tags opened after it stay open: in <b><color=red></b> the colour goes on.
            open.erase(std::next(it).base());
            return true;
        }
    }
    return false;
}

class Builder {
  public:
    void Append(std::string_view text, const std::vector<Tag>& open) {
        // Adjacent tags give empty pieces, which must not become runs.
        if (text.empty()) {
            return;
        }
        RichText::Run style = StyleOf(open);
        // Without this, a '<' kept as text would split the run around it.
        if (!runs_.empty() && runs_.back().color == style.color &&
            runs_.back().bold == style.bold && runs_.back().size == style.size) {
            runs_.back().text += text;
            return;
        }
        style.text = std::string(text);
        runs_.push_back(std::move(style));
    }
    std::vector<RichText::Run> Take() { return std::move(runs_); }

  private:
    std::vector<RichText::Run> runs_;
};

}  // namespace

std::vector<RichText::Run> RichText::Parse(std::string_view markup) {
    Builder builder;
    std::vector<Tag> open;
    std::size_t at = 0;
    while (at < markup.size()) {
        std::size_t start = markup.find('<', at);
        if (start == std::string_view::npos) {
            builder.Append(markup.substr(at), open);
            break;
        }
        builder.Append(markup.substr(at, start - at), open);
        std::size_t end = markup.find('>', start + 1);
        std::size_t nextOpen = markup.find('<', start + 1);
        std::optional<Tag> tag;
        // Another '<' before the '>' means this one starts no tag: in "a < b <b>" the first is
        // text and the second is read. With no further '<', nextOpen is npos, larger than any real
        // end.
        if (end != std::string_view::npos && end < nextOpen) {
            tag = ReadTag(markup.substr(start + 1, end - start - 1));
        }
        // An opening tag counts as applied once pushed; a closing tag without an open partner does
        // not, and stays in the text.
        bool applied =
            tag && (tag->closing ? Close(open, tag->kind) : (open.push_back(*tag), true));
        if (applied) {
            at = end + 1;
        } else {
            // Not markup: the '<' is text, and reading goes on right after it.
            builder.Append(markup.substr(start, 1), open);
            at = start + 1;
        }
    }
    return builder.Take();
}

std::string RichText::Plain(std::string_view markup) {
    std::string plain;
    for (const Run& run : Parse(markup)) {
        plain += run.text;
    }
    return plain;
}

}  // namespace engine
