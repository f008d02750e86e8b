/*
 * Adds the Christmas decorations to a canvas that is already built. Snow, music and snowcap are
 * governed by noChristmas components, one on the canvas and one on the cap, while the garland is
 * handed to an xmasCheck on the canvas.
 */
#include "game/scenes/Season2Christmas.h"

#include <array>

#include "game/audio/AudioInstancer.h"
#include "game/audio/MusicTracks.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/art/Snowfall.h"
#include "game/season2/noChristmas.h"
#include "game/season2/xmasCheck.h"

namespace game::kit {
namespace {

constexpr int kBulbs = 14;
const std::array<engine::Color, 4> kBulbColors{engine::Color::Rgb(0xff3b3b), palette::kGold,
                                               palette::kLime, palette::kSky};

// Sits on the title banner of Season2Title.
void Snowcap(engine::GameObject& canvas) {
    // Shares the banner's x of 60 and is 20 wider, so it hangs over by 10 at both ends.
    engine::GameObject& cap = Node("snowcap", &canvas, {0.5f, 1}, {60, -58}, {720, 34});
    Rounded(cap, engine::Color::White(), 17);
    cap.AddComponent<noChristmas>().singleObj = true;
}

void Garland(engine::GameObject& canvas) {
    engine::GameObject& garland = Node("garland", &canvas, {0.5f, 1}, {0, -22}, {1080, 40});
    for (int i = 0; i < kBulbs; ++i) {
        // Fourteen bulbs leave thirteen gaps of 80: the first is at -520, the second at -440, the
        // last at 520.
        const float x = -520 + 1040.0f * float(i) / (kBulbs - 1);
        const float sag = (i % 2) ? -10.0f : 0.0f;
        Shape(Node("bulb", &garland, {0.5f, 0.5f}, {x, sag}, {26, 34}), engine::ImageShape::Circle,
              kBulbColors[std::size_t(i) % kBulbColors.size()]);
    }
    canvas.AddComponent<xmasCheck>().objects.push_back(engine::RefTo(&garland));
}

}  // namespace

void ChristmasLook(engine::GameObject& canvas, AudioInstancer& audio) {
    auto& look = canvas.AddComponent<noChristmas>();
    look.snow = engine::RefTo(&Snowfall(&canvas));
    look.bgmusic.push_back(audio.bgMusicSource);
    // Two normal tracks come first, then two December ones; keep the four in this order.
    look.xmastracks = {MusicTracks::Normal(), MusicTracks::Normal(), MusicTracks::December(),
                       MusicTracks::December()};
    Snowcap(canvas);
    Garland(canvas);
}

}  // namespace game::kit
