/*
 * Provides the backdrop, title banner, back button and sound sources that season-2 scenes are put
 * together from. Season2Canvas comes first, since the title and the back button are placed on the
 * canvas it returns.
 */
#include "game/scenes/Season2Pieces.h"

#include "engine/audio/Mixer.h"
#include "engine/ui/Button.h"
#include "game/audio/SoundLibrary.h"
#include "game/scenes/SceneKit.h"
#include "game/season2/opentreasuremap.h"

namespace game::kit {

engine::GameObject& Season2Canvas(engine::Color top, engine::Color bottom) {
    engine::GameObject& canvas = Fill("canvas", nullptr);
    // The image's own colour is the top of the sky, and the gradient carries the bottom one.
    Shape(canvas, engine::ImageShape::Rectangle, top).gradient =
        engine::Image::Gradient{bottom, engine::GradientDirection::Vertical};
    return canvas;
}

void Season2Title(engine::GameObject& canvas, const std::string& text) {
    engine::GameObject& banner = Node("titleBanner", &canvas, {0.5f, 1}, {60, -110}, {700, 120});
    Rounded(banner, palette::kInk.WithAlpha(0.85f), 60).outline =
        engine::Image::Outline{palette::kGold, 6};
    Text(Fill("title", &banner), text, 64, palette::kGold, engine::Alignment::MiddleCenter, true);
}

void BackToSeason2(engine::GameObject& canvas) {
    auto& map = canvas.AddComponent<opentreasuremap>();
    Operation back = GLIMBO_OP(map, backtogame);
    // Only the name changes, from "backtogame" to "opentreasuremap.backtogame"; the bound call
    // stays as it was.
    back.name = "opentreasuremap." + back.name;
    OpButton(back, &canvas, {0, 1}, {130, -110}, {200, 110}, Say("back"), palette::kBerry);
}

// Every call creates a new source and does not start it. The caller has to keep the returned
// pointer to play it later.
std::shared_ptr<engine::AudioSource> Season2Sound(const std::string& clip, float volume) {
    auto source = engine::Mixer().CreateSource(engine::MixerGroup::Effects);
    source->SetClip(SoundLibrary::Clip(clip));
    source->SetVolume(volume);
    return source;
}

}  // namespace game::kit
