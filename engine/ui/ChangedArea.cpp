#include "engine/ui/ChangedArea.h"

#include <algorithm>

namespace engine {
namespace {

// Beyond this many boxes, or this many parts once gathered (a snowfall), their one box
// around them all is drawn again: each part costs the renderer a pass over what lies there.
// A tapped fruit with its rising numbers makes about a hundred boxes in a few parts.
constexpr std::size_t kMostBoxes = 192;
constexpr std::size_t kMostParts = 16;

// A pixel's margin around each box: whatever rounds a piece's edge outward is inside.
SDL_Rect Grown(const SDL_Rect& box) {
    return {box.x - 1, box.y - 1, box.w + 2, box.h + 2};
}

long AreaOf(const SDL_Rect& box) {
    return long(box.w) * box.h;
}

SDL_Rect Around(const std::vector<SDL_Rect>& boxes) {
    SDL_Rect area{0, 0, 0, 0};
    for (const SDL_Rect& box : boxes) {
        if (SDL_RectEmpty(&area)) {
            area = box;
        } else {
            SDL_UnionRect(&area, &box, &area);
        }
    }
    return area;
}

}  // namespace

// Pieces alike at the start and at the end of both frames are left out; of what lies
// between, pairs at the same place in frames of the same length that draw alike are too.
// Every other piece's box, old and new, may show different pixels.
void ChangedArea::Between(const DrawList& frame) {
    const std::size_t now = frame.pieces(), before = last_.size();
    std::size_t head = 0;
    while (head < now && head < before && frame.PieceDigest(head) == last_[head].digest) {
        ++head;
    }
    std::size_t tail = 0;
    while (tail < now - head && tail < before - head &&
           frame.PieceDigest(now - 1 - tail) == last_[before - 1 - tail].digest) {
        ++tail;
    }
    const bool paired = now == before;
    parts_.clear();
    for (std::size_t k = head; k < before - tail; ++k) {
        if (!paired || frame.PieceDigest(k) != last_[k].digest) {
            parts_.push_back(Grown(last_[k].bounds));
        }
    }
    for (std::size_t k = head; k < now - tail; ++k) {
        if (!paired || frame.PieceDigest(k) != last_[k].digest) {
            parts_.push_back(Grown(frame.PieceBounds(k)));
        }
    }
    Gather();
}

// Boxes that overlap become the box around both where it is no bigger than the two: a big
// fruit and a small number rising off its edge stay apart, and only their overlap is drawn
// twice, where the box around both would draw the corners beside the number too.
void ChangedArea::Gather() {
    if (parts_.size() > kMostBoxes) {
        parts_.assign(1, Around(parts_));
        return;
    }
    // A box that grew is weighed again against every other; one that did not grow cannot
    // newly pay to join.
    for (std::size_t i = 0; i < parts_.size();) {
        bool merged = false;
        for (std::size_t j = 0; j < parts_.size() && !merged; ++j) {
            SDL_Rect both;
            SDL_UnionRect(&parts_[i], &parts_[j], &both);
            if (j != i && SDL_HasIntersection(&parts_[i], &parts_[j]) &&
                AreaOf(both) <= AreaOf(parts_[i]) + AreaOf(parts_[j])) {
                parts_[i] = both;
                parts_.erase(parts_.begin() + std::ptrdiff_t(j));
                i -= j < i ? 1 : 0;
                merged = true;
            }
        }
        i += merged ? 0 : 1;
    }
    if (parts_.size() > kMostParts) {
        parts_.assign(1, Around(parts_));
    }
}

SDL_Rect ChangedArea::Since(const DrawList& frame, const SDL_Rect& whole) {
    SDL_Rect area = whole;
    parts_.assign(1, whole);
    if (known_ && frame.PrefixDigest(0) == ground_) {
        Between(frame);
        std::erase_if(parts_,
                      [&](SDL_Rect& part) { return !SDL_IntersectRect(&part, &whole, &part); });
        area = parts_.empty() ? SDL_Rect{whole.x, whole.y, 0, 0} : Around(parts_);
    }
    known_ = true;
    ground_ = frame.PrefixDigest(0);
    last_.resize(frame.pieces());
    for (std::size_t k = 0; k < last_.size(); ++k) {
        last_[k] = {frame.PieceDigest(k), frame.PieceBounds(k)};
    }
    return area;
}

}  // namespace engine
