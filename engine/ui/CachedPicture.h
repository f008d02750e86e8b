#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/CanvasView.h"
#include "engine/ui/DrawList.h"

namespace engine {

class Painter;

// While the object turns (and only turns), it and everything under it are drawn once, upright, into
// a texture, shown turned as the object is, until what they draw changes; at rest they are drawn as
// ever. For a picture that turns while its drawing stays, such as a prize wheel: a software
// renderer turns one texture at a small part of the cost of drawing its every wedge and label.
class CachedPicture : public Component {
  public:
    // Canvas points beyond the object's rectangle that what it holds may draw; it grows by
    // itself where something draws further.
    float margin = 8;

    // `members` are the object and those under it, bottom to top; `placed` says where one is
    // drawn at rest, and `draw` paints its graphics through the painter.
    using Placing = std::function<Affine(const GameObject& member)>;
    using Drawing = std::function<void(const GameObject& member, Painter& painter)>;
    void Record(SDL_Renderer* renderer, const CanvasView& view, DrawList& frame,
                const std::vector<GameObject*>& members, const Placing& placed,
                const Drawing& draw);

    void LateUpdate() override;

  private:
    bool Place(const CanvasView& view);
    bool Fits();
    void Show(SDL_Renderer* renderer, DrawList& frame);
    void Paint(SDL_Renderer* renderer, SDL_Texture* texture);

    Affine UprightNow() const;
    Affine Upright(const GameObject& member) const;

    DrawList drawn_;     // the upright picture, in the texture's pixels
    Affine upright_;     // the object's own transform without its turn
    SDL_Rect box_{};     // the texture's place on the target, upright
    SDL_FPoint turnAt_;  // the object's pivot, within the box
    double degrees_ = 0;
    float lastRotation_ = 0;         // a frame ago...
    Affine lastUpright_;             // ...
    bool seen_ = false;              // ... once there was a frame
    bool turning_ = false;           // turned since, and only turned
    float scale_ = 1;                // target pixels per canvas point
    std::uint64_t heldVersion_ = 0;  // the texture that holds the picture drawn...
    std::uint64_t heldDigest_ = 0;   // ... and what was drawn into it
};

}  // namespace engine
