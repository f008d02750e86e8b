/*
 * Draws a medal whose parts scale with `diameter`, with the disc added after the ribbon so that it
 * covers the ribbon's lower end. `earned` picks the metal and ribbon colours once, while building;
 * a medal earned later has to be built again or recoloured.
 */
#include "game/scenes/art/MedalPicture.h"

#include "game/scenes/SceneKit.h"

namespace game::kit {

engine::GameObject& MedalPicture(const std::string& name, engine::GameObject* parent,
                                 engine::Vec2 position, float diameter, const std::string& sign,
                                 bool earned) {
    const engine::Color metal = earned ? palette::kGold : engine::Color::Rgb(0x8a8a9a);
    const engine::Color ribbon = earned ? palette::kBerry : engine::Color::Rgb(0x5a5a6a);
    engine::GameObject& medal =
        Node(name, parent, {0.5f, 0.5f}, position, {diameter, diameter * 1.2f});
    engine::GameObject& band = Node("ribbon", &medal, {0.5f, 1}, {0, -diameter * 0.25f},
                                    {diameter * 0.6f, diameter * 0.5f});
    // The point at {0.5, 0.2} cuts the notch between the ribbon's two tails.
    Shape(band, engine::ImageShape::Polygon, ribbon).points = {
        {0, 1}, {1, 1}, {0.7f, 0}, {0.5f, 0.2f}, {0.3f, 0}};
    engine::GameObject& disc = Node("disc", &medal, {0.5f, 0}, {0, diameter * 0.42f},
                                    {diameter * 0.84f, diameter * 0.84f});
    Shape(disc, engine::ImageShape::Circle, metal).outline =
        engine::Image::Outline{engine::Color::Rgb(0x000000, 0.3f), diameter * 0.05f};
    // The font size follows the disc and drops its fraction: a diameter of 200 gives 72.
    Text(Fill("emblem", &disc), sign, int(diameter * 0.36f), palette::kInk,
         engine::Alignment::MiddleCenter, true);
    return medal;
}

}  // namespace game::kit
