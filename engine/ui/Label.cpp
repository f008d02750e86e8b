/*
 * Lays text out into lines of pieces and draws them from the top down. Drawing and both size
 * queries go through Layout, which rebuilds the lines only when an input in its key has changed.
 */
#include "engine/ui/Label.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Painter.h"

namespace engine {

Label::Label() {
    color = Color::Rgb(0x323232);
    raycastTarget = false;
}

std::vector<TextLayout::Line> Label::LayoutAt(int size, Vec2 box) const {
    // The last option is the scale against the nominal size: 18 for a fontSize of 36 gives 0.5.
    // The max avoids dividing by zero.
    TextLayout::Options options{size,     bold,  richText,
                                wordWrap, box.x, static_cast<float>(size) / std::max(fontSize, 1)};
    return TextLayout::Build(text, options);
}

bool Label::Fits(const std::vector<TextLayout::Line>& lines, Vec2 box) const {
    Vec2 size = TextLayout::Size(lines);
    return size.x <= box.x && size.y <= box.y;
}

const std::vector<TextLayout::Line>& Label::Layout() {
    // Alignment and colour are left out because they matter only in Draw; anything new that
    // affects line building must be added here.
    Key key{text, fontSize, bold, richText, wordWrap, bestFit, minFontSize, rect().size()};
    if (laidOut_ && key == key_) {
        return lines_;
    }
    key_ = key;
    laidOut_ = true;
    shownSize_ = fontSize;
    lines_ = LayoutAt(fontSize, key.box);
    if (bestFit && !Fits(lines_, key.box)) {
        // The largest size that fits, found by halving; the minimum when nothing fits.
        int low = std::min(minFontSize, fontSize);
        // fontSize itself has just failed. With 10 and 36 the first try is (10 + 35) / 2 = 22; a
        // fit moves low to 23, a miss moves high to 21.
        int high = fontSize - 1;
        shownSize_ = low;
        while (low <= high) {
            int middle = (low + high) / 2;
            if (Fits(LayoutAt(middle, key.box), key.box)) {
                shownSize_ = middle;
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
        lines_ = LayoutAt(shownSize_, key.box);
    }
    return lines_;
}

int Label::shownFontSize() {
    Layout();
    return shownSize_;
}

Vec2 Label::textSize() {
    return TextLayout::Size(Layout());
}

void Label::Draw(Painter& painter) {
    const std::vector<TextLayout::Line>& lines = Layout();
    const Vec2 min = rect().rectMin();
    const Vec2 box = rect().size();
    const Vec2 size = TextLayout::Size(lines);
    // Y grows upwards. A box 100 high with text 40 high and a fraction of 0.5 starts 30 below the
    // box's top edge.
    float top = min.y + box.y - (box.y - size.y) * (1 - VerticalFraction(alignment));
    std::uint64_t place = 0;
    for (const TextLayout::Line& line : lines) {
        float left = min.x + (box.x - line.width) * HorizontalFraction(alignment);
        for (const TextLayout::Piece& piece : line.pieces) {
            // A piece's own colour still fades with the label: alpha 0.5 under 0.5 draws at 0.25.
            Color shade = piece.color ? piece.color->WithAlpha(piece.color->a * color.a) : color;
            // The count runs on across lines, giving each piece its own id. Subtracting the ascent
            // difference puts mixed sizes on one baseline.
            painter.DrawText({this, place++}, piece.text, piece.size, piece.bold, shade,
                             {left + piece.x, top - (line.ascent - piece.ascent)});
        }
        top -= line.height;
    }
}

void SetText(const Ref<Label>& label, const std::string& text) {
    if (label) {
        label->text = text;
    }
}

}  // namespace engine
