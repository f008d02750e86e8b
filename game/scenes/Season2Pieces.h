#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"

// Pieces every season-2 side scene shares: its colours, its backdrop and the way back.
namespace game::kit {

namespace season2 {
inline const engine::Color kMeadow = engine::Color::Rgb(0x5fb34a);
inline const engine::Color kDeepMeadow = engine::Color::Rgb(0x2f7a3a);
inline const engine::Color kDaySky = engine::Color::Rgb(0x86d3f2);
inline const engine::Color kHighSky = engine::Color::Rgb(0x3d8fd1);
inline const engine::Color kWood = engine::Color::Rgb(0x8d5a2b);
inline const engine::Color kBrick = engine::Color::Rgb(0xc8553d);
inline const engine::Color kSteel = engine::Color::Rgb(0x596579);
inline const engine::Color kNight = engine::Color::Rgb(0x1d2b44);
}  // namespace season2

// The whole canvas under a sky of `top` fading to `bottom`; returns it.
engine::GameObject& Season2Canvas(engine::Color top, engine::Color bottom);

// A title banner across the top of `canvas`.
void Season2Title(engine::GameObject& canvas, const std::string& text);

// The way back to the season-2 main scene, top left ("opentreasuremap.backtogame").
void BackToSeason2(engine::GameObject& canvas);

// A sound of the library on the effects group, ready to play.
std::shared_ptr<engine::AudioSource> Season2Sound(const std::string& clip, float volume = 1);

}  // namespace game::kit
