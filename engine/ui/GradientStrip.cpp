/*
 * Hands out a strip texture for two colours and a direction, reusing a kept one when all three
 * match exactly. A new strip goes to the front of a short list, and the one made longest ago drops
 * off the end.
 */
#include "engine/ui/GradientStrip.h"

#include <algorithm>
#include <deque>
#include <memory>

#include "engine/core/Math.h"

namespace engine {
namespace {

// Enough for a scene's gradients; a fading panel's changing colours only cycle through it.
constexpr std::size_t kKept = 16;

struct Strip {
    Color from;
    Color to;
    GradientDirection direction;
    std::shared_ptr<GeneratedTexture> texture;
};

std::shared_ptr<GeneratedTexture> Make(Color from, Color to, GradientDirection direction) {
    bool vertical = direction == GradientDirection::Vertical;
    // One texel is enough across the gradient, where the colour does not change.
    int width = vertical ? 1 : GradientStrip::kTexels;
    int height = vertical ? GradientStrip::kTexels : 1;
    // Captures by copy, because the function runs after Make has returned, when the pixels are
    // first needed.
    return GeneratedTexture::FromFunction(width, height, [=](PixelBuffer& pixels) {
        for (int i = 0; i < GradientStrip::kTexels; ++i) {
            // Sampled at texel centres, so t runs from about 0.002 to 0.998 and the end colours
            // are not quite reached.
            float t = (i + 0.5f) / GradientStrip::kTexels;
            Color shade{Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
                        Lerp(from.a, to.a, t)};
            pixels.Set(vertical ? 0 : i, vertical ? i : 0, shade);
        }
    });
}

}  // namespace

// The list owns the texture, so use the reference before asking for more: sixteen new gradients
// later it may be gone.
GeneratedTexture& GradientStrip::For(Color from, Color to, GradientDirection direction) {
    static std::deque<Strip> kept;
    auto same = [&](const Strip& strip) {
        return strip.from == from && strip.to == to && strip.direction == direction;
    };
    if (auto found = std::find_if(kept.begin(), kept.end(), same); found != kept.end()) {
        // A match does not move to the front, so strips leave in the order they were made, however
        // often they are used.
        return *found->texture;
    }
    kept.push_front({from, to, direction, Make(from, to, direction)});
    if (kept.size() > kKept) {
        kept.pop_back();
    }
    return *kept.front().texture;
}

}  // namespace engine
