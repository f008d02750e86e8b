/*
 * Shows a long text one page at a time, with first_ as the line at the top. Keys, wheel and drags
 * all end in ScrollTo, which keeps first_ in range. Draw takes the visible lines from Shown, which
 * goes through Lines, where the wrapping is rebuilt once text, size, weight or width has changed.
 * The lines are views into shown_, the label's own copy of the text, so they are valid only until
 * it is replaced.
 */
#include "engine/ui/ScrollingText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Painter.h"

namespace engine {

ScrollingText::ScrollingText() {
    richText = false;
    bestFit = false;
    alignment = Alignment::UpperLeft;
}

namespace {

// A thin bar at the right edge shows where the page lies in the text, by its bytes, which
// needs no layout of the rest.
constexpr float kBarWidth = 10;
// Wider than the bar, which leaves 20 between it and the text.
constexpr float kGutter = 30;
constexpr float kShortestThumb = 40;

}  // namespace

float ScrollingText::LineHeight() const {
    // At least 1, because pageLines and OnDrag divide by it.
    return std::max(1.0f, Fonts::Get().Measure("", fontSize, bold).y);
}

WrappedLines& ScrollingText::Lines() {
    const float width = rect().size().x - kGutter;
    if (!lines_ || text != shown_ || fontSize != shownSize_ || bold != shownBold_ ||
        width != shownWidth_) {
        // Only new text goes back to the top; a new size, weight or width leaves first_ as it is.
        if (text != shown_) {
            first_ = 0;
        }
        shown_ = text;
        shownSize_ = fontSize;
        shownBold_ = bold;
        shownWidth_ = width;
        // These views belong to the old wrapping and must go with it.
        shownLines_.reset();
        lines_ = std::make_unique<WrappedLines>(
            shown_, width, [size = fontSize, heavy = bold](std::string_view piece) {
                return Fonts::Get().Measure(piece, size, heavy).x;
            });
    }
    return *lines_;
}

// The lines on show are worked out again only when they change, not every frame.
const std::vector<std::string_view>& ScrollingText::Shown(std::size_t count) {
    // Comes before the check, as it may clear shownLines_ and reset first_.
    WrappedLines& lines = Lines();
    if (!shownLines_ || shownFirst_ != first_ || shownCount_ != count) {
        shownLines_ = lines.Lines(first_, count);
        shownFirst_ = first_;
        shownCount_ = count;
    }
    return *shownLines_;
}

std::size_t ScrollingText::pageLines() {
    // Only whole lines count: a height of 100 with lines of 30 gives 3.
    return static_cast<std::size_t>(std::max(0.0f, std::floor(rect().size().y / LineHeight())));
}

std::size_t ScrollingText::firstLine() {
    // Called for its side effect: after new text, first_ must be back at 0 before it is read.
    Lines();
    return first_;
}

void ScrollingText::ScrollTo(std::ptrdiff_t line) {
    WrappedLines& lines = Lines();
    const std::size_t page = std::max<std::size_t>(pageLines(), 1);
    std::size_t wanted = static_cast<std::size_t>(std::max<std::ptrdiff_t>(line, 0));
    // Past the end only as far as keeps the last page full; the count is known by then.
    if (wanted > 0 && lines.Lines(wanted, page).size() < page) {
        std::size_t count = lines.Count();
        wanted = count > page ? std::min(wanted, count - page) : 0;
    }
    first_ = wanted;
}

void ScrollingText::ScrollByKeys() {
    // A page key moves one line less than a page, so that one line stays in view: 19 for a page of
    // 20, and never less than 1.
    const auto page = static_cast<std::ptrdiff_t>(std::max<std::size_t>(pageLines(), 2) - 1);
    const auto first = static_cast<std::ptrdiff_t>(firstLine());
    if (Input::GetKeyDown("down")) {
        ScrollTo(first + 1);
    } else if (Input::GetKeyDown("up")) {
        ScrollTo(first - 1);
    } else if (Input::GetKeyDown("pagedown")) {
        ScrollTo(first + page);
    } else if (Input::GetKeyDown("pageup")) {
        ScrollTo(first - page);
    } else if (Input::GetKeyDown("home")) {
        ScrollTo(0);
    } else if (Input::GetKeyDown("end")) {
        // The count lies past the last page, and ScrollTo pulls it back to a full one.
        ScrollTo(static_cast<std::ptrdiff_t>(Lines().Count()));
    }
}

void ScrollingText::Update() {
    ScrollByKeys();
    if (Input::mouseWheel() != 0 && rect().Contains(Input::mousePosition())) {
        wheel_ += Input::mouseWheel() * kLinesPerNotch;
        // Only whole lines are scrolled and the rest waits: 1.2 scrolls one line and keeps 0.2.
        // Truncating treats both directions alike.
        const float whole = std::trunc(wheel_);
        wheel_ -= whole;
        // Turning the wheel away from the player goes back up the text.
        ScrollTo(static_cast<std::ptrdiff_t>(firstLine()) - static_cast<std::ptrdiff_t>(whole));
    }
}

void ScrollingText::OnPointerDown(const PointerEvent& event) {
    // OnDrag measures from this press, not from the last event, so its rounding does not add up
    // over a drag.
    dragFrom_ = event.position.y;
    dragFirst_ = firstLine();
}

// The text follows the pointer: dragging up brings the lines below into view.
void ScrollingText::OnDrag(const PointerEvent& event) {
    const float lines = std::round((event.position.y - dragFrom_) / LineHeight());
    ScrollTo(static_cast<std::ptrdiff_t>(dragFirst_) + static_cast<std::ptrdiff_t>(lines));
}

void ScrollingText::Draw(Painter& painter) {
    const std::size_t page = pageLines();
    // Lines wraps to the width less the gutter, so nothing would be left for text.
    if (page == 0 || rect().size().x <= kGutter) {
        return;
    }
    const Vec2 min = rect().rectMin();
    const float height = LineHeight();
    float top = min.y + rect().size().y;
    std::uint64_t place = 0;
    // The extra line is not drawn; it shows whether more text follows, and where the page ends for
    // the bar.
    const std::vector<std::string_view>& lines = Shown(page + 1);
    if (lines.empty()) {
        return;
    }
    for (std::size_t i = 0; i < std::min(page, lines.size()); ++i) {
        painter.DrawText({this, place++}, std::string(lines[i]), fontSize, bold, color,
                         {min.x, top});
        top -= height;
    }
    if (first_ > 0 || lines.size() > page) {
        // The distance between the pointers is the line's byte offset: a page from byte 200 to 400
        // of 1000 gives the thumb 0.2 to 0.4.
        const std::size_t from = static_cast<std::size_t>(lines.front().data() - shown_.data());
        const std::size_t to = lines.size() > page
                                   ? static_cast<std::size_t>(lines.back().data() - shown_.data())
                                   : shown_.size();
        DrawBar(painter, float(from) / shown_.size(), float(to) / shown_.size());
    }
}

void ScrollingText::DrawBar(Painter& painter, float from, float to) {
    const Vec2 min = rect().rectMin();
    const Vec2 size = rect().size();
    const float left = min.x + size.x - kBarWidth;
    painter.FillRoundedRect({left, min.y}, {kBarWidth, size.y}, kBarWidth / 2,
                            Fill::Solid(color.WithAlpha(color.a * 0.15f)));
    const float length = std::max(kShortestThumb, (to - from) * size.y);
    // The minimum length could push the thumb out at the bottom, so its start is held back: in a
    // height of 1000, a thumb of 40 starting at 0.98 moves from 980 to 960 below the top.
    const float top = min.y + size.y - std::min(from * size.y, size.y - length);
    painter.FillRoundedRect({left, top - length}, {kBarWidth, length}, kBarWidth / 2,
                            Fill::Solid(color.WithAlpha(color.a * 0.6f)));
}

}  // namespace engine
