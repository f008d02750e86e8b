/*
 * Hands successive frames to a ChangedArea and checks which rectangles of the target it wants
 * drawn again. A frame is compared with the one given before it, so each test passes a first frame
 * as the baseline and looks at the result of the second. Most frames are draw lists built by hand
 * from squares; the last test records real objects through the CanvasRenderer. Besides the changed
 * parts, the tests check what changed beneath an overlay and when nearby boxes are joined.
 */
#include "engine/ui/ChangedArea.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/ui/DrawList.h"
#include "tests/engine/ui/UiTest.h"

namespace engine {
namespace {

// In target pixels, with x and y at the top left corner.
struct Square {
    int x, y, side;
};

// The squares from `overlay` on are the frame's overlay.
DrawList FrameOf(const std::vector<Square>& squares, std::size_t overlay = SIZE_MAX) {
    DrawList frame;
    frame.SetGround({0, 0, 0, 255}, {0, 0, 400, 400});
    for (const Square& s : squares) {
        // Relies on each square adding one piece, so that the mark falls just before the square
        // with that index. The default index is never reached, and neither is one equal to the
        // number of squares; such a frame has no overlay.
        if (frame.pieces() == overlay) {
            frame.MarkOverlay();
        }
        const float x = float(s.x), y = float(s.y), far = float(s.side);
        std::vector<SDL_Vertex> corners;
        for (SDL_FPoint at : {SDL_FPoint{x, y}, {x + far, y}, {x + far, y + far}, {x, y + far}}) {
            // Half clear, so that no square hides what lies beneath it.
            corners.push_back({at, {255, 255, 255, 128}, {0, 0}});
        }
        frame.Add(nullptr, corners, {0, 1, 2, 0, 2, 3});
    }
    return frame;
}

// A rectangle's right and bottom edges do not belong to it, so a box at 10 with side 10 covers 10
// to 19.
bool Covered(const std::vector<SDL_Rect>& parts, SDL_Point point) {
    for (const SDL_Rect& part : parts) {
        if (SDL_PointInRect(&point, &part)) {
            return true;
        }
    }
    return false;
}

// Between two frames, whether a point of a still panel is drawn again.
TEST(ChangedAreaTest, WhatStaysAlikeBetweenComingAndGoingPiecesIsNotDrawnAgain) {
    const Square coin{10, 10, 10}, movedCoin{14, 10, 10}, panel{180, 180, 40};
    const Square flake{300, 20, 6}, fallen{300, 26, 6}, born{40, 300, 6};
    struct Case {
        const char* what;
        std::vector<Square> before, after;
        SDL_Point point;
        bool drawn;
    };
    // The point (200, 200) is the middle of the panel, which spans 180 to 220. In the first two
    // cases the panel stays the same while the list grows from 3 pieces to 4 or shrinks from 4 to
    // 3, so it has to be matched although the pieces around it come and go. In the third case both
    // squares stay in place and only their order changes.
    const Case cases[] = {
        {"a flake falls and one is born",
         {coin, panel, flake},
         {movedCoin, panel, fallen, born},
         {200, 200},
         false},
        {"a flake melts",
         {coin, panel, flake, fallen},
         {movedCoin, panel, fallen},
         {200, 200},
         false},
        {"the panel is drawn over a flake now",
         {panel, {190, 190, 8}},
         {{190, 190, 8}, panel},
         {194, 194},
         true},
        {"the panel goes", {coin, panel, flake}, {movedCoin, flake}, {200, 200}, true},
    };
    const SDL_Rect whole{0, 0, 400, 400};
    for (const Case& c : cases) {
        ChangedArea changes;
        changes.Since(FrameOf(c.before), whole);
        changes.Since(FrameOf(c.after), whole);
        EXPECT_EQ(Covered(changes.parts(), c.point), c.drawn) << c.what;
    }
}

// Of what changed, the parts under the snow are told apart from the snow's own.
TEST(ChangedAreaTest, WhatChangedUnderAnOverlayIsToldApart) {
    const Square coin{10, 10, 10}, movedCoin{60, 10, 10}, panel{180, 180, 40};
    const Square flake{300, 20, 6}, fallen{300, 26, 6};
    struct Case {
        const char* what;
        std::vector<Square> before, after;
        std::size_t overlayBefore, overlayAfter;
        SDL_Point point;
        bool drawn, under;
    };
    // An overlay index of 2 puts the third square in the overlay. In the last case the index falls
    // to 1 and the panel moves into the overlay; its place beneath is then empty, so the change
    // counts as one under the overlay too.
    const Case cases[] = {
        {"a flake falls",
         {coin, panel, flake},
         {coin, panel, fallen},
         2,
         2,
         {302, 28},
         true,
         false},
        {"a coin moves under the snow",
         {coin, panel, flake},
         {movedCoin, panel, flake},
         2,
         2,
         {62, 12},
         true,
         true},
        {"the snow begins", {coin, panel}, {coin, panel, flake}, 2, 2, {302, 22}, true, false},
        {"the panel goes under the snow",
         {coin, panel, flake},
         {coin, flake, panel},
         2,
         1,
         {200, 200},
         true,
         true},
    };
    const SDL_Rect whole{0, 0, 400, 400};
    for (const Case& c : cases) {
        ChangedArea changes;
        changes.Since(FrameOf(c.before, c.overlayBefore), whole);
        changes.Since(FrameOf(c.after, c.overlayAfter), whole);
        // parts() holds what changed anywhere, under() only what changed beneath the overlay, so a
        // flake that falls shows in the first alone.
        EXPECT_EQ(Covered(changes.parts(), c.point), c.drawn) << c.what;
        EXPECT_EQ(Covered(changes.under(), c.point), c.under) << c.what;
    }
}

// A snowfall's hundreds of flakes cost their own boxes, not the box around them all.
TEST(ChangedAreaTest, ManySmallChangesStayApart) {
    std::vector<Square> before, after;
    for (int k = 0; k < 150; ++k) {
        // 15 columns 26 apart and 10 rows 38 apart leave at least 20 pixels between flakes, much
        // more than the 3 that each one falls.
        const int x = 4 + (k % 15) * 26, y = 4 + (k / 15) * 38;
        before.push_back({x, y, 6});
        after.push_back({x, y + 3, 6});
    }
    const SDL_Rect whole{0, 0, 400, 400};
    ChangedArea changes;
    changes.Since(FrameOf(before), whole);
    changes.Since(FrameOf(after), whole);
    double area = 0;
    for (const SDL_Rect& part : changes.parts()) {
        area += double(part.w) * part.h;
    }
    // A flake's old and new squares overlap and make one box of about 6 by 9, hence 150 parts.
    // Together they cover some 8100 pixels, far below the limit of 32000, while a box around them
    // all would cover most of the target.
    EXPECT_EQ(changes.parts().size(), 150u);
    EXPECT_LT(area, 0.2 * whole.w * whole.h);
}

// A plain square drawn over a box of the target.
void AddSquare(DrawList& list, const SDL_Rect& box) {
    const float left = float(box.x), top = float(box.y);
    const float right = left + float(box.w), bottom = top + float(box.h);
    // Opaque, unlike the squares of FrameOf.
    const SDL_Color white{255, 255, 255, 255};
    list.Add(nullptr,
             {{{left, top}, white, {}},
              {{right, top}, white, {}},
              {{right, bottom}, white, {}},
              {{left, bottom}, white, {}}},
             {0, 1, 2, 0, 2, 3});
}

// Adds up the parts one by one, so a pixel that lies in two of them counts twice.
long PixelsIn(const std::vector<SDL_Rect>& parts) {
    long pixels = 0;
    for (const SDL_Rect& part : parts) {
        pixels += long(part.w) * part.h;
    }
    return pixels;
}

// A big fruit grows while a small number rises off its edge: what is drawn again is about
// each, as two boxes when the box around both would be bigger, and one where they mostly
// overlap.
TEST(ChangedAreaTest, OverlappingChangesAreJoinedOnlyWhereThatDrawsLess) {
    struct Case {
        SDL_Rect number;
        std::size_t parts;
    };
    // In the second frame the fruit spans 99 to 301 on both axes. The first number sticks out to x
    // 320 and up to y 89: two boxes take 202 * 202 + 40 * 31 = 42044 pixels, one around both 221 *
    // 212 = 46852. The second number lies wholly inside the fruit, so one box is enough.
    for (const Case& c : {Case{{280, 90, 40, 30}, 2}, Case{{120, 150, 100, 100}, 1}}) {
        const SDL_Rect whole{0, 0, 432, 768};
        DrawList list;
        ChangedArea changes;
        for (int frame = 0; frame < 2; ++frame) {
            // The same list is filled again for each frame, so the comparison cannot lean on the
            // caller keeping the earlier one.
            list.Clear();
            AddSquare(list, {100 - frame, 100 - frame, 200 + 2 * frame, 200 + 2 * frame});
            AddSquare(list, {c.number.x, c.number.y - frame, c.number.w, c.number.h});
            changes.Since(list, whole);
        }
        EXPECT_EQ(changes.parts().size(), c.parts) << c.number.x;
        // Allows each box 2 spare pixels on every side: 202 grows to 206, and 40 by 31 to 44 by
        // 35. The sum, 43976, is still less than the single joined box of the first case.
        EXPECT_LE(PixelsIn(changes.parts()), 206L * 206 + 44L * 35) << c.number.x;
    }
}

// Scenes recorded as the window records them.
class ChangedAreaInSceneTest : public SmallTargetTest {
  protected:
    // Records the scene as it is now and returns the area that differs from the call before, so
    // the first call after Forget only sets the baseline.
    SDL_Rect Changed() {
        frame_.Clear();
        CanvasRenderer::Record(renderer_, view_, frame_);
        return changes_.Since(frame_, {0, 0, surface_->w, surface_->h});
    }

    // Scales the canvas of 1080 by 1920 down to 0.4 of its size.
    const CanvasView view_ = CanvasView::Fit(432, 768);
    DrawList frame_;
    ChangedArea changes_;
};

// A coin circling under a panel drawn above it changes nothing that shows, unless the panel
// lets it through or the coin comes out from under it.
TEST_F(ChangedAreaInSceneTest, WhatMovesWhollyUnderAnOpaquePanelIsNotDrawnAgain) {
    struct Case {
        const char* what;
        ImageShape shape;
        float panelAlpha;
        float coinX;  // where the coin moves to, from 540
        bool shows;
    };
    // The panel spans 190 to 890. A coin 80 wide moved to 600 covers x 560 to 640 and stays
    // beneath it; moved to 940 it covers 900 to 980 and is fully in view.
    const Case cases[] = {
        {"under an opaque rectangle", ImageShape::Rectangle, 1, 600, false},
        {"under an opaque rounded panel", ImageShape::RoundedRectangle, 1, 600, false},
        {"under an opaque circle", ImageShape::Circle, 1, 600, false},
        {"under a see-through panel", ImageShape::RoundedRectangle, 0.9f, 600, true},
        {"out from under the panel", ImageShape::RoundedRectangle, 1, 940, true},
    };
    for (const Case& c : cases) {
        // The coin is made before the panel, so the panel is drawn over it.
        GameObject& coin = Box("coin", {540, 960}, {80, 80}, Color::Rgb(0xffcc00));
        GameObject& panel =
            Box("panel", {540, 960}, {700, 700}, Color::Rgb(0x402060, c.panelAlpha));
        panel.GetComponent<Image>()->shape = c.shape;
        panel.GetComponent<Image>()->cornerRadius = 60;
        // Drops the previous case's last frame, so that this case is not compared with it.
        changes_.Forget();
        Changed();
        coin.rect().anchoredPosition = {c.coinX, 960};
        const SDL_Rect area = Changed();
        EXPECT_EQ(!SDL_RectEmpty(&area), c.shows) << c.what;
        // Otherwise this case's coin and panel would still be in the scene of the next one.
        World::Get().Clear();
    }
}

}  // namespace
}  // namespace engine
