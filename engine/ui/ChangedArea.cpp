#include "engine/ui/ChangedArea.h"

#include <algorithm>

namespace engine {
namespace {

// Beyond this many boxes, their one box around them all is drawn again: each box costs the
// renderer a few calls of its own.
constexpr std::size_t kMostParts = 256;

// A pixel's margin around each box: whatever rounds a piece's edge outward is inside.
SDL_Rect Grown(const SDL_Rect& box) {
    return {box.x - 1, box.y - 1, box.w + 2, box.h + 2};
}

bool Within(const SDL_Rect& inner, const SDL_Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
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

long long BoxArea(const SDL_Rect& box) {
    return (long long)box.w * box.h;
}

// Boxes that only touch at a corner (lights sweeping round a spinning glimbo) would become a
// box far bigger than both: their common part is cheaper drawn twice.
bool WorthJoining(const SDL_Rect& a, const SDL_Rect& b) {
    if (!SDL_HasIntersection(&a, &b)) {
        return false;
    }
    SDL_Rect both;
    SDL_UnionRect(&a, &b, &both);
    return BoxArea(both) <= BoxArea(a) + BoxArea(b);
}

}  // namespace

// Pieces alike at the start and at the end of both ranges are left out; of what lies
// between, the pieces both frames draw alike and in the same order are too (flakes come and
// go in a snowfall, and what lies under them stays). Every other piece's box, old and new,
// may show different pixels, and is added to the parts.
void ChangedArea::Between(const DrawList& frame, Range now, Range before) {
    const std::size_t firstPart = parts_.size();
    std::size_t head = 0;
    while (now.first + head < now.end && before.first + head < before.end &&
           frame.PieceDigest(now.first + head) == last_[before.first + head].digest) {
        ++head;
    }
    now.first += head;
    before.first += head;
    std::size_t tail = 0;
    while (tail < now.end - now.first && tail < before.end - before.first &&
           frame.PieceDigest(now.end - 1 - tail) == last_[before.end - 1 - tail].digest) {
        ++tail;
    }
    // Where each digest comes in the new frame's middle, in order.
    places_.clear();
    for (std::size_t k = now.first; k < now.end - tail; ++k) {
        places_.push_back({frame.PieceDigest(k), k});
    }
    std::sort(places_.begin(), places_.end());
    kept_.assign(frame.pieces(), false);
    std::size_t matched = now.first;  // the last new piece matched, plus one
    for (std::size_t k = before.first; k < before.end - tail; ++k) {
        auto place =
            std::lower_bound(places_.begin(), places_.end(), std::pair{last_[k].digest, matched});
        if (place != places_.end() && place->first == last_[k].digest) {
            matched = place->second + 1;
            kept_[place->second] = true;
        } else {
            Add(Grown(last_[k].bounds));
        }
    }
    for (std::size_t k = now.first; k < now.end - tail; ++k) {
        if (!kept_[k]) {
            Add(Grown(frame.PieceBounds(k)));
        }
    }
    LeaveOutHidden(frame, {now.end - tail, now.end}, firstPart);
}

// A change wholly under an opaque piece drawn after it in both frames (the `alike` pieces)
// is never seen: a panel over a spinning ring.
void ChangedArea::LeaveOutHidden(const DrawList& frame, Range alike, std::size_t firstPart) {
    covers_.clear();
    for (std::size_t k = alike.first; k < alike.end; ++k) {
        if (!SDL_RectEmpty(&frame.PieceCover(k))) {
            covers_.push_back(frame.PieceCover(k));
        }
    }
    parts_.erase(std::remove_if(parts_.begin() + std::ptrdiff_t(firstPart), parts_.end(),
                                [&](const SDL_Rect& part) {
                                    return std::any_of(
                                        covers_.begin(), covers_.end(),
                                        [&](const SDL_Rect& cover) { return Within(part, cover); });
                                }),
                 parts_.end());
}

// A piece's old and new places, and the pieces of one shape, come one after the other: joined
// at once, a scene with many moving parts stays under the count where all become one box.
void ChangedArea::Add(const SDL_Rect& box) {
    if (!parts_.empty() && WorthJoining(parts_.back(), box)) {
        SDL_UnionRect(&parts_.back(), &box, &parts_.back());
    } else {
        parts_.push_back(box);
    }
}

// Boxes that overlap enough become the box around both, pass after pass until none do; a box
// that grew is tried again against the rest.
void ChangedArea::Gather() {
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            for (std::size_t j = i + 1; j < parts_.size();) {
                if (WorthJoining(parts_[i], parts_[j])) {
                    SDL_UnionRect(&parts_[i], &parts_[j], &parts_[i]);
                    parts_[j] = parts_.back();
                    parts_.pop_back();
                    merged = true;
                    j = i + 1;
                } else {
                    ++j;
                }
            }
        }
    }
    if (parts_.size() > kMostParts) {
        parts_.assign(1, Around(parts_));
    }
}

// The overlay and what lies under it are compared apart, so that the parts under it are
// known; a piece that moved from one to the other counts in both.
SDL_Rect ChangedArea::Since(const DrawList& frame, const SDL_Rect& whole) {
    SDL_Rect area = whole;
    parts_.assign(1, whole);
    under_ = parts_;
    if (known_ && frame.PrefixDigest(0) == ground_) {
        const std::size_t overlay = frame.overlayFrom();
        parts_.clear();
        Between(frame, {0, overlay}, {0, lastOverlay_});
        KeepWithin(whole);
        under_ = parts_;
        Between(frame, {overlay, frame.pieces()}, {lastOverlay_, last_.size()});
        KeepWithin(whole);
        area = parts_.empty() ? SDL_Rect{whole.x, whole.y, 0, 0} : Around(parts_);
    }
    known_ = true;
    ground_ = frame.PrefixDigest(0);
    lastOverlay_ = frame.overlayFrom();
    last_.resize(frame.pieces());
    for (std::size_t k = 0; k < last_.size(); ++k) {
        last_[k] = {frame.PieceDigest(k), frame.PieceBounds(k)};
    }
    return area;
}

// Joins the parts and cuts them to the box.
void ChangedArea::KeepWithin(const SDL_Rect& whole) {
    Gather();
    std::erase_if(parts_, [&](SDL_Rect& part) { return !SDL_IntersectRect(&part, &whole, &part); });
}

}  // namespace engine
