#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/WrappedLines.h"

namespace engine {

// A label for text of any length: plain text from its top-left corner, wrapped to its width
// less a scroll bar's gutter, and shown a page of lines at a time. Only the lines on show are laid
// out and drawn. The wheel over it, a drag, and the arrow, page, Home and End keys scroll it by
// whole lines; new text starts at the top.
class ScrollingText : public Label, public PointerHandler {
  public:
    static constexpr int kLinesPerNotch = 3;

    ScrollingText();

    void Update() override;
    void Draw(Painter& painter) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    // The first line on show, and how many lines a page shows.
    std::size_t firstLine();
    std::size_t pageLines();
    // Moves the first line on show, kept where a whole page still shows.
    void ScrollTo(std::ptrdiff_t line);

  private:
    WrappedLines& Lines();
    const std::vector<std::string_view>& Shown(std::size_t count);
    float LineHeight() const;
    void ScrollByKeys();
    // The scroll bar, its thumb over the share `from` to `to` of the text.
    void DrawBar(Painter& painter, float from, float to);

    std::string shown_;  // what the lines are made from
    int shownSize_ = 0;
    bool shownBold_ = false;
    float shownWidth_ = 0;
    std::unique_ptr<WrappedLines> lines_;
    std::size_t first_ = 0;
    std::optional<std::vector<std::string_view>> shownLines_;
    std::size_t shownFirst_ = 0;
    std::size_t shownCount_ = 0;
    float wheel_ = 0;  // notches not yet turned into lines
    float dragFrom_ = 0;
    std::size_t dragFirst_ = 0;
};

}  // namespace engine
