#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Outlines of the shapes the UI draws, as closed point loops, counter-clockwise with y up.
class Shapes {
  public:
    static std::vector<Vec2> Rect(Vec2 min, Vec2 size);
    // The radius is capped at half the shorter side, so a thin bar stays a pill.
    static std::vector<Vec2> RoundedRect(Vec2 min, Vec2 size, float radius, int segmentsPerCorner);
    static std::vector<Vec2> Ellipse(Vec2 center, Vec2 radii, int segments);
    // Points given in a rectangle's 0..1 space, placed in that rectangle.
    static std::vector<Vec2> Place(const std::vector<Vec2>& normalised, Vec2 min, Vec2 size);
    // The part of the loop left of x.
    static std::vector<Vec2> ClipRight(const std::vector<Vec2>& loop, float x);
    // The loop with a point wherever an edge crosses one of the ascending levels of x (or y,
    // `inY`). An edge meets a level at the same point whichever way it runs, so loops that
    // share an edge are cut there alike.
    static std::vector<Vec2> SplitAt(const std::vector<Vec2>& loop, bool inY,
                                     const std::vector<float>& levels);
};

}  // namespace engine
