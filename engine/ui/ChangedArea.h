#pragma once

#include <SDL.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/ui/DrawList.h"

namespace engine {

// Where a frame's pixels can differ from the frame before: the boxes of the pieces that
// changed, came or went, so a target that still holds the last frame needs only that part
// drawn again. A moving piece costs its old and its new place, not the whole target.
class ChangedArea {
  public:
    // The box within `whole` to draw again for `frame` (empty when nothing changed), and
    // `frame` is remembered as the one drawn. After Forget, the whole box.
    SDL_Rect Since(const DrawList& frame, const SDL_Rect& whole);
    // The same box as a few apart within it, after Since: a few things moving far apart
    // (coins circling) cost their own places, not the box around them all. Parts may
    // overlap where the box around them would cost more.
    const std::vector<SDL_Rect>& parts() const { return parts_; }
    // The parts where what lies under the frame's overlay changed (all of them when the frame
    // has no overlay), after Since.
    const std::vector<SDL_Rect>& under() const { return under_; }
    // The target no longer holds the last frame (first frame, resized, drawn over).
    void Forget() { known_ = false; }

  private:
    struct Piece {
        std::uint64_t digest;
        SDL_Rect bounds;
    };

    // Pieces from `first` up to `end`, in this frame and in the last.
    struct Range {
        std::size_t first;
        std::size_t end;
    };

    void Between(const DrawList& frame, Range now, Range before);
    void Add(const SDL_Rect& box);
    void Gather();
    void KeepWithin(const SDL_Rect& whole);
    void LeaveOutHidden(const DrawList& frame, Range alike, std::size_t firstPart);

    bool known_ = false;
    std::uint64_t ground_ = 0;
    std::vector<Piece> last_;
    std::size_t lastOverlay_ = 0;  // the last frame's overlay's first piece
    std::vector<SDL_Rect> parts_;
    std::vector<SDL_Rect> under_;
    std::vector<SDL_Rect> covers_;
    std::vector<std::pair<std::uint64_t, std::size_t>> places_;  // digest, piece
    std::vector<bool> kept_;                                     // new pieces drawn alike before
};

}  // namespace engine
