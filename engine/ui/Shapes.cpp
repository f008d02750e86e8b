/*
 * Builds outlines as lists of points, the edge from the last point back to the first being
 * implied. Rect, RoundedRect and Ellipse make new ones, counter-clockwise with y pointing up and
 * positive sizes; Place, ClipRight and SplitAt derive a new list from a given one in the same
 * order and leave their input unchanged.
 */
#include "engine/ui/Shapes.h"

#include <algorithm>
#include <numbers>
#include <utility>

namespace engine {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

Vec2 OnEllipse(Vec2 center, Vec2 radii, float radians) {
    return {center.x + radii.x * std::cos(radians), center.y + radii.y * std::sin(radians)};
}

// Where the edge from a to b crosses the level, worked out from its lower end.
Vec2 Crossing(Vec2 a, Vec2 b, bool inY, float level) {
    auto along = [inY](Vec2 p) { return inY ? p.y : p.x; };
    // Ordering the ends gives the same rounding whichever way the edge is walked, so two shapes
    // sharing it get the same point.
    if (along(a) > along(b)) {
        std::swap(a, b);
    }
    // The ends must differ along the axis, or this divides by zero. The level is then stored
    // exactly, free of the rounding in Lerp.
    Vec2 at = Lerp(a, b, (level - along(a)) / (along(b) - along(a)));
    (inY ? at.y : at.x) = level;
    return at;
}

}  // namespace

std::vector<Vec2> Shapes::Rect(Vec2 min, Vec2 size) {
    return {min, {min.x + size.x, min.y}, min + size, {min.x, min.y + size.y}};
}

std::vector<Vec2> Shapes::RoundedRect(Vec2 min, Vec2 size, float radius, int segmentsPerCorner) {
    // A 100 x 40 rectangle takes a radius of at most 20, where its short sides become half
    // circles.
    radius = std::clamp(radius, 0.0f, std::min(size.x, size.y) * 0.5f);
    if (radius <= 0 || segmentsPerCorner < 1) {
        return Rect(min, size);
    }
    const Vec2 r{radius, radius};
    // Ordered by quarter turns from angle 0: upper right, upper left, lower left, lower right.
    const Vec2 centers[4] = {min + size - r,
                             {min.x + radius, min.y + size.y - radius},
                             min + r,
                             {min.x + size.x - radius, min.y + radius}};
    std::vector<Vec2> loop;
    loop.reserve(4 * (segmentsPerCorner + 1));
    for (int corner = 0; corner < 4; ++corner) {
        // Both ends of each arc are included, as the straight sides run between them; 4 segments
        // make 20 points.
        for (int step = 0; step <= segmentsPerCorner; ++step) {
            float angle = kTau * (corner + static_cast<float>(step) / segmentsPerCorner) / 4;
            loop.push_back(OnEllipse(centers[corner], r, angle));
        }
    }
    return loop;
}

std::vector<Vec2> Shapes::Ellipse(Vec2 center, Vec2 radii, int segments) {
    segments = std::max(segments, 3);
    std::vector<Vec2> loop;
    loop.reserve(segments);
    // Stops before the full turn, which would repeat the first point.
    for (int step = 0; step < segments; ++step) {
        loop.push_back(OnEllipse(center, radii, kTau * step / segments));
    }
    return loop;
}

std::vector<Vec2> Shapes::Place(const std::vector<Vec2>& normalised, Vec2 min, Vec2 size) {
    std::vector<Vec2> placed;
    placed.reserve(normalised.size());
    for (Vec2 point : normalised) {
        // The point (0.5, 1) with min (10, 20) and size (100, 40) lands at (60, 60).
        placed.push_back(min + point * size);
    }
    return placed;
}

std::vector<Vec2> Shapes::ClipRight(const std::vector<Vec2>& loop, float x) {
    std::vector<Vec2> clipped;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        Vec2 a = loop[i];
        Vec2 b = loop[(i + 1) % loop.size()];
        if (a.x <= x) {
            clipped.push_back(a);
        }
        // An edge passing the line adds the point where it crosses: from (0, 0) to (10, 0) with x
        // = 4, the start is kept and (4, 0) follows.
        if ((a.x < x) != (b.x < x) && a.x != b.x) {
            clipped.push_back(Lerp(a, b, (x - a.x) / (b.x - a.x)));
        }
    }
    return clipped;
}

std::vector<Vec2> Shapes::SplitAt(const std::vector<Vec2>& loop, bool inY,
                                  const std::vector<float>& levels) {
    auto along = [inY](Vec2 p) { return inY ? p.y : p.x; };
    std::vector<Vec2> split;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const Vec2 a = loop[i];
        const Vec2 b = loop[(i + 1) % loop.size()];
        split.push_back(a);
        const float low = std::min(along(a), along(b)), high = std::max(along(a), along(b));
        // The levels must be ascending for these searches. Only those strictly between the ends
        // are taken, so corners are not doubled: an edge from 0 to 10 with levels 0, 4 and 10 is
        // split at 4 alone. A flat edge yields none, which keeps Crossing from dividing by zero.
        auto first = std::upper_bound(levels.begin(), levels.end(), low);
        auto last = std::lower_bound(first, levels.end(), high);
        const std::size_t start = split.size();
        for (auto level = first; level != last; ++level) {
            split.push_back(Crossing(a, b, inY, *level));
        }
        // From a towards b.
        if (along(a) > along(b)) {
            // The points were added by rising level, so on a falling edge this edge's share is
            // turned round.
            std::reverse(split.begin() + std::ptrdiff_t(start), split.end());
        }
    }
    return split;
}

}  // namespace engine
