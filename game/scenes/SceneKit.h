#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace engine {
class Button;
}

namespace game {
class LiveText;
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
// A shape of a drawing, placed by its offset from the middle of the drawing.
engine::Image& Part(engine::GameObject& drawing, const char* name, engine::Vec2 at,
                    engine::Vec2 size, engine::ImageShape shape, engine::Color color);
engine::Image& Rounded(engine::GameObject& object, engine::Color color, float radius = 32);

// The smallest a text of design size `size` may shrink to and still read well: two thirds
// of its size, and never below 24 canvas pixels (or its own size when that is smaller).
int ReadableFontSize(int size);

// A text that shrinks to fit its box; a box made for its texts keeps them at their readable
// size or above.
engine::Label& Text(engine::GameObject& object, const std::string& text, int size,
                    engine::Color color = engine::Color::White(),
                    engine::Alignment alignment = engine::Alignment::MiddleCenter,
                    bool bold = false);

// A rounded button with a caption, calling `onClick`.
engine::Button& CaptionButton(const std::string& name, engine::GameObject* parent,
                              engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                              const std::string& caption, engine::Color color,
                              std::function<void()> onClick);

// The button that closes a panel or sheet: Escape presses it too, while nothing covers it.
engine::Button& ClosesOnEscape(engine::Button& button);

// The key's cap in a corner of a button (top right unless told), telling which key presses
// it too.
engine::GameObject& KeyBadge(engine::GameObject& button, const std::string& cap,
                             engine::Vec2 corner = {1, 1});
// `key` presses the button as a tap at its middle would, and its cap says so.
void KeyHint(engine::GameObject& button, const std::string& key, const std::string& cap,
             engine::Vec2 corner = {1, 1});
// The cap of the space bar.
inline const std::string kSpaceCap = "\u2423";

// The text of `key` in the player's language.
std::string Say(const std::string& key);

// Keeps `label` showing what `source` returns, refreshed every frame.
LiveText& Live(engine::Label& label, std::function<std::string()> source);

// What a button does and the name it goes by, made together so they cannot drift apart:
// "Operation" or, with an argument, "Operation:argument".
struct Operation {
    std::string name;
    std::function<void()> call;

    // The same call under "name:tag", for two buttons of one operation on different objects.
    Operation Tagged(const std::string& tag) const { return {name + ":" + tag, call}; }
};

std::string ArgumentName(bool argument);
std::string ArgumentName(int argument);
inline std::string ArgumentName(const std::string& argument) {
    return argument;
}

// `method` of `target`, called only while `target` lives, with `argument` if one is given.
template <class Target, class Method, class... Argument>
Operation Bind(Target& target, std::string name, Method method, Argument... argument) {
    static_assert(sizeof...(Argument) <= 1, "an operation takes at most one argument");
    ((name += ":" + ArgumentName(argument)), ...);
    return {std::move(name), [target = engine::RefTo(&target), method, argument...] {
                if (Target* live = target.get()) {
                    std::invoke(method, live, argument...);
                }
            }};
}

// A button made from the operation it calls, named after it.
engine::Button& OpButton(const Operation& operation, engine::GameObject* parent,
                         engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                         const std::string& caption, engine::Color color);
// The same on an object already placed, for a button whose operation lives on the button
// itself; the object takes the operation's name.
engine::Button& OpButton(const Operation& operation, engine::GameObject& object,
                         const std::string& caption, engine::Color color);

}  // namespace game::kit

// The operation `Method` of the component `target`, named "Method" or "Method:argument":
// GLIMBO_OP(manager, BTN_Hit), GLIMBO_OP(manager, BTN_PlaceBet, true).
#define GLIMBO_OP(target, Method, ...) \
    ::game::kit::Bind(                 \
        (target), #Method,             \
        &std::remove_reference_t<decltype(target)>::Method __VA_OPT__(, ) __VA_ARGS__)
