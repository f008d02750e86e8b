/*
 * Builds user interface objects in layers. Node and Fill create and place an object, Shape,
 * Rounded and Text put one component on it, and the button builders combine these into a face with
 * a caption. Both forms of OpButton take the name and the call from one Operation and end in
 * ButtonFace, as CaptionButton does. The builders return references to what they made, so a caller
 * can adjust it in the same expression.
 */
#include "game/scenes/SceneKit.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/KeyTap.h"
#include "game/lang/AppLanguage.h"
#include "game/minigames/shared/LiveText.h"

namespace game::kit {
namespace {

// Turns an object into a button. The object must have its sizeDelta already, because the corner
// radius, the caption's margin and the font size all come from its height: 110 gives a radius of
// 33, a margin of about 13 and a font size of 46.
engine::Button& ButtonFace(engine::GameObject& object, const std::string& caption,
                           engine::Color color, std::function<void()> onClick) {
    const engine::Vec2 size = object.rect().sizeDelta;
    engine::Image& face = Rounded(object, color, size.y * 0.3f);
    // Rounded has just switched this off through Shape; a button needs it on to be tapped.
    face.raycastTarget = true;
    face.outline = engine::Image::Outline{engine::Color::Rgb(0x000000, 0.25f), 6};
    auto& button = object.AddComponent<engine::Button>();
    button.onClick.AddListener(std::move(onClick));
    engine::GameObject& text = Fill("caption", &object);
    text.rect().Stretch(size.y * 0.12f);  // a margin, so long words shrink before the edge
    Text(text, caption, int(size.y * 0.42f), engine::Color::White(),
         engine::Alignment::MiddleCenter, true);
    return button;
}

}  // namespace

engine::GameObject& Node(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                         engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject& object = engine::GameObject::Create(name, parent);
    engine::RectTransform& rect = object.rect();
    rect.SetAnchor(anchor);
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return object;
}

engine::GameObject& Fill(const std::string& name, engine::GameObject* parent) {
    engine::GameObject& object = engine::GameObject::Create(name, parent);
    object.rect().Stretch();
    return object;
}

// Shapes start out ignoring taps, so decorations do not block what lies under them. A backdrop or
// button that should catch taps sets raycastTarget after this call.
engine::Image& Shape(engine::GameObject& object, engine::ImageShape shape, engine::Color color) {
    auto& image = object.AddComponent<engine::Image>();
    image.shape = shape;
    image.color = color;
    image.raycastTarget = false;
    return image;
}

engine::Image& Part(engine::GameObject& drawing, const char* name, engine::Vec2 at,
                    engine::Vec2 size, engine::ImageShape shape, engine::Color color) {
    return Shape(Node(name, &drawing, {0.5f, 0.5f}, at, size), shape, color);
}

engine::Image& Rounded(engine::GameObject& object, engine::Color color, float radius) {
    engine::Image& image = Shape(object, engine::ImageShape::RoundedRectangle, color);
    image.cornerRadius = radius;
    return image;
}

// The font may shrink to half the design size, rounded down: 64 may go to 32, and 45 to 22.
engine::Label& Text(engine::GameObject& object, const std::string& text, int size,
                    engine::Color color, engine::Alignment alignment, bool bold) {
    auto& label = object.AddComponent<engine::Label>();
    label.text = text;
    label.fontSize = size;
    label.color = color;
    label.alignment = alignment;
    label.bold = bold;
    label.bestFit = true;
    // The last resort for a text no one foresaw: it still fits, smaller than it should be.
    label.minFontSize = size / 2;
    return label;
}

int ReadableFontSize(int size) {
    constexpr int kSmallestReadable = 24;
    // Adding 2 before the division rounds two thirds up: 50 gives 34. A size of 30 gives 20, which
    // is raised to 24, and a size of 20 stays 20 because the outer min never enlarges a text.
    return std::min(size, std::max(kSmallestReadable, (2 * size + 2) / 3));
}

engine::Button& CaptionButton(const std::string& name, engine::GameObject* parent,
                              engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                              const std::string& caption, engine::Color color,
                              std::function<void()> onClick) {
    return ButtonFace(Node(name, parent, anchor, position, size), caption, color,
                      std::move(onClick));
}

// Returns the same button, so the call can be wrapped around the one that makes it.
engine::Button& ClosesOnEscape(engine::Button& button) {
    button.gameObject().AddComponent<engine::KeyTap>().key = "escape";
    return button;
}

engine::GameObject& KeyBadge(engine::GameObject& button, const std::string& cap,
                             engine::Vec2 corner) {
    // Moves the badge inwards from its corner: {1, 1} gives {-36, -36}, and {0, 1} gives {36,
    // -36}. A coordinate of exactly 0.5 counts as the low side.
    const engine::Vec2 inset{corner.x > 0.5f ? -36.0f : 36.0f, corner.y > 0.5f ? -36.0f : 36.0f};
    engine::GameObject& badge = Node("keyHint", &button, corner, inset, {48, 48});
    Rounded(badge, engine::Color::Rgb(0x000000, 0.3f), 12);
    // With the label's raycastTarget off as well as the badge's, the cap takes no taps meant for
    // the button.
    Text(badge, cap, 30, engine::Color::White(), engine::Alignment::MiddleCenter, true)
        .raycastTarget = false;
    return badge;
}

void KeyHint(engine::GameObject& button, const std::string& key, const std::string& cap,
             engine::Vec2 corner) {
    button.AddComponent<engine::KeyTap>().key = key;
    KeyBadge(button, cap, corner);
}

std::string Say(const std::string& key) {
    return AppLanguage::GetLanguageKeyString(key);
}

// The component sits on the label's own object and keeps `source`, so whatever the function
// captures by reference must live as long as the label.
LiveText& Live(engine::Label& label, std::function<std::string()> source) {
    auto& live = label.gameObject().AddComponent<LiveText>();
    live.label = engine::RefTo(&label);
    live.source = std::move(source);
    return live;
}

// A separate overload for bool makes the name end in "true" or "false"; through the int overload
// it would end in "1" or "0".
std::string ArgumentName(bool argument) {
    return argument ? "true" : "false";
}

std::string ArgumentName(int argument) {
    return std::to_string(argument);
}

engine::Button& OpButton(const Operation& operation, engine::GameObject* parent,
                         engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                         const std::string& caption, engine::Color color) {
    return CaptionButton(operation.name, parent, anchor, position, size, caption, color,
                         operation.call);
}

engine::Button& OpButton(const Operation& operation, engine::GameObject& object,
                         const std::string& caption, engine::Color color) {
    object.name = operation.name;
    return ButtonFace(object, caption, color, operation.call);
}

}  // namespace game::kit
