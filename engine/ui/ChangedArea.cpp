#include "engine/ui/ChangedArea.h"

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {

// A pixel's margin around each box: whatever rounds a piece's edge outward is inside.
void Grow(SDL_Rect& area, SDL_Rect box) {
    box = {box.x - 1, box.y - 1, box.w + 2, box.h + 2};
    if (SDL_RectEmpty(&area)) {
        area = box;
    } else {
        SDL_UnionRect(&area, &box, &area);
    }
}

}  // namespace

// Pieces alike at the start and at the end of both frames are left out; of what lies
// between, pairs at the same place in frames of the same length that draw alike are too.
// Every other piece's box, old and new, may show different pixels.
SDL_Rect ChangedArea::Between(const DrawList& frame) const {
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
    SDL_Rect area{0, 0, 0, 0};
    for (std::size_t k = head; k < before - tail; ++k) {
        if (!paired || frame.PieceDigest(k) != last_[k].digest) {
            Grow(area, last_[k].bounds);
        }
    }
    for (std::size_t k = head; k < now - tail; ++k) {
        if (!paired || frame.PieceDigest(k) != last_[k].digest) {
            Grow(area, frame.PieceBounds(k));
        }
    }
    return area;
}

SDL_Rect ChangedArea::Since(const DrawList& frame, const SDL_Rect& whole) {
    SDL_Rect area = whole;
    if (std::getenv("H21_OLD")) {
        known_ = false;
    }
    if (known_ && frame.PrefixDigest(0) == ground_) {
        const SDL_Rect changed = Between(frame);
        if (!SDL_IntersectRect(&changed, &whole, &area)) {
            area = {whole.x, whole.y, 0, 0};
        }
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
