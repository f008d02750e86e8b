#pragma once

#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace engine {
class Button;
}

// Small builders the scenes share, so a scene file reads as a list of what is on screen.
namespace game::kit {

// The game's palette.
namespace palette {
inline const engine::Color kInk = engine::Color::Rgb(0x2d1b4e);
inline const engine::Color kCream = engine::Color::Rgb(0xfff6e0);
inline const engine::Color kGold = engine::Color::Rgb(0xffc93c);
inline const engine::Color kLime = engine::Color::Rgb(0x8bd346);
inline const engine::Color kBerry = engine::Color::Rgb(0xe8467c);
inline const engine::Color kSky = engine::Color::Rgb(0x4fc3f7);
inline const engine::Color kPanel = engine::Color::Rgb(0x3b2667);
}  // namespace palette

// An object placed by its anchor (0..1 in the parent) and its offset from there.
engine::GameObject& Node(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                         engine::Vec2 position, engine::Vec2 size);
// A node that fills its parent.
engine::GameObject& Fill(const std::string& name, engine::GameObject* parent);

engine::Image& Shape(engine::GameObject& object, engine::ImageShape shape, engine::Color color);
engine::Image& Rounded(engine::GameObject& object, engine::Color color, float radius = 32);

engine::Label& Text(engine::GameObject& object, const std::string& text, int size,
                    engine::Color color = engine::Color::White(),
                    engine::Alignment alignment = engine::Alignment::MiddleCenter,
                    bool bold = false);

// A rounded button with a caption, calling `onClick`.
engine::Button& CaptionButton(const std::string& name, engine::GameObject* parent,
                              engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                              const std::string& caption, engine::Color color,
                              std::function<void()> onClick);

}  // namespace game::kit
