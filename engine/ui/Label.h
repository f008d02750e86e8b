#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

// Text in its rectangle: plain or rich, aligned, wrapped at words, and with best fit
// shrunk until it fits. The colour's alpha is its opacity.
class Label : public Graphic {
  public:
    Label();

    std::string text;
    int fontSize = 36;
    bool bold = false;
    bool richText = true;
    Alignment alignment = Alignment::MiddleCenter;
    bool wordWrap = true;
    bool bestFit = false;
    int minFontSize = 10;

    void Draw(Painter& painter) override;

    // The size the text would be drawn at now (best fit applied).
    int shownFontSize();
    // The text's size when laid out in the label's rectangle.
    Vec2 textSize();

  private:
    struct Key {
        std::string text;
        int fontSize;
        bool bold, richText, wordWrap, bestFit;
        int minFontSize;
        Vec2 box;
        bool operator==(const Key&) const = default;
    };
    const std::vector<TextLayout::Line>& Layout();
    std::vector<TextLayout::Line> LayoutAt(int size, Vec2 box) const;
    bool Fits(const std::vector<TextLayout::Line>& lines, Vec2 box) const;

    Key key_{};
    bool laidOut_ = false;
    int shownSize_ = 0;
    std::vector<TextLayout::Line> lines_;
};

// Sets the text of a label that a field may have left unset.
void SetText(const Ref<Label>& label, const std::string& text);

}  // namespace engine
