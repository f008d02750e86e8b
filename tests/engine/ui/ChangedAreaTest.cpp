#include "engine/ui/ChangedArea.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/DrawList.h"

namespace engine {
namespace {

struct Square {
    int x, y, side;
};

DrawList FrameOf(const std::vector<Square>& squares) {
    DrawList frame;
    frame.SetGround({0, 0, 0, 255}, {0, 0, 400, 400});
    for (const Square& s : squares) {
        const float x = float(s.x), y = float(s.y), far = float(s.side);
        std::vector<SDL_Vertex> corners;
        for (SDL_FPoint at : {SDL_FPoint{x, y}, {x + far, y}, {x + far, y + far}, {x, y + far}}) {
            corners.push_back({at, {255, 255, 255, 128}, {0, 0}});
        }
        frame.Add(nullptr, corners, {0, 1, 2, 0, 2, 3});
    }
    return frame;
}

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

// A snowfall's hundreds of flakes cost their own boxes, not the box around them all.
TEST(ChangedAreaTest, ManySmallChangesStayApart) {
    std::vector<Square> before, after;
    for (int k = 0; k < 150; ++k) {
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
    EXPECT_EQ(changes.parts().size(), 150u);
    EXPECT_LT(area, 0.2 * whole.w * whole.h);
}

}  // namespace
}  // namespace engine
