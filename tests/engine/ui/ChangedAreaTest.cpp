#include "engine/ui/ChangedArea.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// A plain square drawn over a box of the target.
void Square(DrawList& list, const SDL_Rect& box) {
    const float left = float(box.x), top = float(box.y);
    const float right = left + float(box.w), bottom = top + float(box.h);
    const SDL_Color white{255, 255, 255, 255};
    list.Add(nullptr,
             {{{left, top}, white, {}},
              {{right, top}, white, {}},
              {{right, bottom}, white, {}},
              {{left, bottom}, white, {}}},
             {0, 1, 2, 0, 2, 3});
}

long Drawn(const std::vector<SDL_Rect>& parts) {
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
    for (const Case& c : {Case{{280, 90, 40, 30}, 2}, Case{{120, 150, 100, 100}, 1}}) {
        const SDL_Rect whole{0, 0, 432, 768};
        DrawList list;
        ChangedArea changes;
        for (int frame = 0; frame < 2; ++frame) {
            list.Clear();
            Square(list, {100 - frame, 100 - frame, 200 + 2 * frame, 200 + 2 * frame});
            Square(list, {c.number.x, c.number.y - frame, c.number.w, c.number.h});
            changes.Since(list, whole);
        }
        EXPECT_EQ(changes.parts().size(), c.parts) << c.number.x;
        EXPECT_LE(Drawn(changes.parts()), 206L * 206 + 44L * 35) << c.number.x;
    }
}

}  // namespace
}  // namespace engine
