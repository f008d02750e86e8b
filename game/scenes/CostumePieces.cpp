/*
 * Builds the holders for the big Glimbo's hat and glasses, and the wrapped present that opens the
 * holiday gift. The holders are children of the fruit and sized from it, so they follow it, and
 * they start hidden. Each builder returns its component with the objects it controls already
 * linked.
 */
#include "game/scenes/CostumePieces.h"

#include <string>

#include "engine/ui/Button.h"
#include "game/costumes/CostumeMG.h"
#include "game/effects/Bounce2d.h"
#include "game/rewards/FreeGift.h"
#include "game/scenes/SceneKit.h"

namespace game::scenes {
namespace {

using namespace kit;
using engine::Color;
using engine::GameObject;
using engine::ImageShape;
using engine::Vec2;

// A picture holder at a place given in the fruit's own 0..1 space, as the pictures expect.
GameObject& Holder(const char* name, GameObject& glimbo, Vec2 centre, Vec2 size) {
    // The width is read once, so the fruit must have its final size before this call. With a width
    // of 500, the hat at {0.5, 0.97} sits 235 above the centre and its size {0.6, 0.4} becomes 300
    // by 200.
    const float diameter = glimbo.rect().sizeDelta.x;
    GameObject& holder =
        Node(name, &glimbo, {0.5f, 0.5f}, (centre - Vec2{0.5f, 0.5f}) * diameter, size * diameter);
    holder.SetActive(false);
    return holder;
}

// Pieces are added from back to front: box, lid, ribbon, bow loops, then the knot that hides where
// the loops meet.
void Present(GameObject& box) {
    const Color ribbon = palette::kGold;
    Rounded(Node("box", &box, {0.5f, 0.5f}, {0, -20}, {150, 120}), Color::Rgb(0xe53945), 14)
        .gradient =
        engine::Image::Gradient{Color::Rgb(0xa61e2c), engine::GradientDirection::Vertical};
    Rounded(Node("lid", &box, {0.5f, 0.5f}, {0, 45}, {170, 40}), Color::Rgb(0xf05a66), 10);
    Shape(Node("ribbonDown", &box, {0.5f, 0.5f}, {0, -5}, {26, 150}), ImageShape::Rectangle,
          ribbon);
    for (float side : {-1.0f, 1.0f}) {
        GameObject& loop = Node("bow", &box, {0.5f, 0.5f}, {side * 30, 80}, {64, 44});
        // The loops mirror each other: the left one is at x -30 turned by 20, the right one at x
        // 30 turned by -20.
        loop.rect().rotation = side * -20;
        Shape(loop, ImageShape::Ellipse, Color::Rgb(0x000000, 0)).outline =
            engine::Image::Outline{ribbon, 12};
    }
    Shape(Node("knot", &box, {0.5f, 0.5f}, {0, 72}, {30, 30}), ImageShape::Circle, ribbon);
}

}  // namespace

CostumeMG& CostumeDisplay(GameObject& glimbo) {
    auto& display = GameObject::Create("CostumeMG").AddComponent<CostumeMG>();
    display.hat = engine::RefTo(&Holder("costumeHat", glimbo, {0.5f, 0.97f}, {0.6f, 0.4f}));
    display.glasses =
        engine::RefTo(&Holder("costumeGlasses", glimbo, {0.5f, 0.56f}, {0.62f, 0.2f}));
    return display;
}

FreeGift& HolidayGift() {
    auto& gift = GameObject::Create("FreeGift").AddComponent<FreeGift>();
    // The operation supplies both the node's name and the click handler, so the two stay in step.
    const Operation open = GLIMBO_OP(gift, OpenGift, std::string("festive_hat"));
    GameObject& box = Node(open.name, nullptr, {0.5f, 0.5f}, {220, -505}, {170, 170});
    Shape(box, ImageShape::Circle, Color::Rgb(0xfff3b0, 0.3f)).raycastTarget = true;
    Present(box);
    box.AddComponent<Bounce2d>();
    box.AddComponent<engine::Button>().onClick.AddListener(open.call);
    gift.gift = engine::RefTo(&box);
    return gift;
}

}  // namespace game::scenes
