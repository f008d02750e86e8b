/*
 * Fills a square texture pixel by pixel, setting alpha by distance from the centre.
 */
#include "game/scenes/art/SoftDisc.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/PixelBuffer.h"

namespace game::kit {

std::shared_ptr<engine::GeneratedTexture> SoftDisc(engine::Color color, int pixels, float fade) {
    return engine::GeneratedTexture::FromFunction(
        pixels, pixels, [color, pixels, fade](engine::PixelBuffer& buffer) {
            const float radius = float(pixels) * 0.5f;
            for (int y = 0; y < pixels; ++y) {
                for (int x = 0; x < pixels; ++x) {
                    const float distance = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
                    // With 64 pixels and a fade of 8, a distance of 28 gives (32 - 28) / 8 = 0.5.
                    // `fade` must be above zero.
                    const float inside = std::clamp((radius - distance) / fade, 0.0f, 1.0f);
                    buffer.Set(x, y, color.WithAlpha(color.a * inside));
                }
            }
        });
}

}  // namespace game::kit
