/*
 * Checks how labels lay out and draw text, in two ways. Some tests render the canvas and look at
 * the pixels, through InkBox for the extent of the ink or PixelAt for its colour; others only ask
 * textSize or shownFontSize and draw nothing. MakeLabel fixes the starting state, white text at
 * size 60, and several expectations rest on that size. Heights are compared with those of other
 * labels, so the tests hold no line height of their own.
 */
#include "engine/ui/Label.h"

#include "tests/engine/ui/UiTest.h"

namespace engine {
namespace {

class LabelTest : public CanvasTest {
  protected:
    // With the anchor at the canvas corner, the position is in canvas units. The default rect
    // covers 140 to 940 across and 860 to 1060 up, the limits the drawing tests use.
    Label& MakeLabel(const std::string& text, Vec2 center = {540, 960}, Vec2 size = {800, 200}) {
        GameObject& object = GameObject::Create("label");
        object.rect().SetAnchor({0, 0});
        object.rect().anchoredPosition = center;
        object.rect().sizeDelta = size;
        Label& label = object.AddComponent<Label>();
        label.text = text;
        label.color = Color::White();
        label.fontSize = 60;
        return label;
    }
    // Columns and rows of the canvas that hold ink, as a box.
    struct Ink {
        // Starts inside out, with minimums above any canvas position and maximums below, so the
        // first inked pixel sets all four sides and any() stays false until then.
        int minX = 100000, maxX = -1, minY = 100000, maxY = -1;
        bool any() const { return maxX >= 0; }
    };
    Ink InkBox() const {
        Ink ink;
        // Looks at every second column and row, a quarter of the positions, so an edge can be off
        // by a unit and the limits in the tests need some slack.
        for (int y = 0; y < 1920; y += 2) {
            for (int x = 0; x < 1080; x += 2) {
                if (!IsBackground(x, y)) {
                    ink = {std::min(ink.minX, x), std::max(ink.maxX, x), std::min(ink.minY, y),
                           std::max(ink.maxY, y)};
                }
            }
        }
        return ink;
    }
};

TEST_F(LabelTest, DrawsTextInsideItsRect) {
    MakeLabel("Glimbos 123");
    Render();
    Ink ink = InkBox();
    ASSERT_TRUE(ink.any());
    EXPECT_GE(ink.minX, 140);
    EXPECT_LE(ink.maxX, 940);
    EXPECT_GE(ink.minY, 860);
    EXPECT_LE(ink.maxY, 1060);
}

TEST_F(LabelTest, CyrillicDraws) {
    MakeLabel("\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82, \xd0\xbc\xd0\xb8\xd1\x80");
    Render();
    // Asks only for a fair amount of ink in the label's rect; it does not tell one glyph from
    // another.
    EXPECT_GT(InkIn({140, 860}, {940, 1060}), 500);
}

TEST_F(LabelTest, AlignmentPlacesTheText) {
    struct Case {
        Alignment alignment;
        bool left, right, top, bottom;  // which edges of the rect the ink is close to
    };
    const Case cases[] = {
        {Alignment::UpperLeft, true, false, true, false},
        {Alignment::LowerRight, false, true, false, true},
        {Alignment::MiddleCenter, false, false, false, false},
    };
    for (const Case& c : cases) {
        Label& label = MakeLabel("Hi", {540, 960}, {800, 400});
        label.alignment = c.alignment;
        Render();
        Ink ink = InkBox();
        ASSERT_TRUE(ink.any());
        // The rect covers 140 to 940 and 760 to 1160, with y growing upwards. Ink counts as close
        // within 20 units of a side edge or 40 of the top or bottom. Each edge is checked both
        // ways, so centred text must be close to none.
        EXPECT_EQ(ink.minX < 160, c.left) << static_cast<int>(c.alignment);
        EXPECT_EQ(ink.maxX > 920, c.right) << static_cast<int>(c.alignment);
        EXPECT_EQ(ink.maxY > 1120, c.top) << static_cast<int>(c.alignment);
        EXPECT_EQ(ink.minY < 800, c.bottom) << static_cast<int>(c.alignment);
        // Without this the next case's ink box would take in this label's ink as well.
        World::Get().Clear();
    }
}

TEST_F(LabelTest, WordWrapBreaksLinesInsideTheWidth) {
    Label& label = MakeLabel("one two three four five six seven", {540, 960}, {300, 600});
    label.wordWrap = true;
    Vec2 wrapped = label.textSize();
    label.wordWrap = false;
    Vec2 single = label.textSize();
    EXPECT_LE(wrapped.x, 300);
    // Shows that the text really is too wide for one line, so the narrower result above comes from
    // wrapping.
    EXPECT_GT(single.x, 300);
    EXPECT_GE(wrapped.y, 3 * single.y);
}

// A long hyphenated name takes two lines at its hyphen; a minus stays with its number.
TEST_F(LabelTest, WordWrapBreaksAfterAHyphenInsideAWord) {
    Label& name = MakeLabel("Whack-a-Glimbo", {540, 960}, {200, 600});
    Label& word = MakeLabel("Glimbo", {540, 960}, {200, 600});
    name.fontSize = word.fontSize = 36;
    EXPECT_LE(name.textSize().x, 200);
    EXPECT_NEAR(name.textSize().y, 2 * word.textSize().y, 1);
    // At size 60 a width of 30 is tight enough to force a break wherever one is allowed. Were the
    // minus taken for a hyphen, this label would be two lines tall instead of one.
    Label& number = MakeLabel("-50", {540, 960}, {30, 600});
    Label& digits = MakeLabel("50", {540, 960}, {30, 600});
    EXPECT_NEAR(number.textSize().y, digits.textSize().y, 1);
}

TEST_F(LabelTest, LineBreaksAreKept) {
    Label& label = MakeLabel("a\nb\n\nc");
    Label& one = MakeLabel("a");
    // Three line breaks make four lines, and the empty one between b and c takes its full height.
    EXPECT_NEAR(label.textSize().y, 4 * one.textSize().y, 1);
}

TEST_F(LabelTest, BestFitShrinksUntilTheTextFits) {
    Label& label = MakeLabel("A rather long line of text", {540, 960}, {300, 80});
    // Wrapping is off, so a smaller font is the only way to get the line into 300 units.
    label.wordWrap = false;
    label.bestFit = true;
    label.minFontSize = 8;
    int shown = label.shownFontSize();
    EXPECT_LT(shown, 60);
    EXPECT_GE(shown, 8);
    EXPECT_LE(label.textSize().x, 300);
    label.text = "A";
    // The size returns to the label's own 60 for a short text, so shrinking leaves fontSize as it
    // was and is worked out again from the current text.
    EXPECT_EQ(label.shownFontSize(), 60);
    label.text = std::string(200, 'W');
    EXPECT_EQ(label.shownFontSize(), 8) << "nothing fits: the minimum";
}

TEST_F(LabelTest, RichColourAndOpacityReachThePixels) {
    // Three full-block characters, which make a solid patch, so the middle pixel is plain colour
    // and not the soft edge of a letter.
    Label& label = MakeLabel("<color=#ff0000>\xe2\x96\x88\xe2\x96\x88\xe2\x96\x88</color>");
    label.fontSize = 120;
    label.color = Color::White().WithAlpha(0.5f);
    Render();
    Ink ink = InkBox();
    ASSERT_TRUE(ink.any());
    SDL_Color middle = PixelAt((ink.minX + ink.maxX) / 2, (ink.minY + ink.maxY) / 2);
    // The tag replaces the label's white with red, while the label's opacity still applies: half
    // of 255 is 127.5, with a few steps allowed for rounding.
    EXPECT_NEAR(middle.r, 128, 3);
    EXPECT_EQ(middle.g, 0);
}

TEST_F(LabelTest, MarkupIsShownAsWrittenWhenRichTextIsOff) {
    Label& label = MakeLabel("<b>x</b>");
    float rich = label.textSize().x;
    label.richText = false;
    // As markup only the x is shown; as plain text all eight characters are, so three times the
    // width is a loose lower limit.
    EXPECT_GT(label.textSize().x, 3 * rich);
}

TEST_F(LabelTest, DoesNotCatchThePointerByDefault) {
    Label& label = MakeLabel("text");
    EXPECT_FALSE(label.raycastTarget);
    // The point is the label's centre, so a null hit means the label let the pointer through, not
    // that it was missed.
    EXPECT_EQ(EventSystem::Hit({540, 960}), nullptr);
}

}  // namespace
}  // namespace engine
