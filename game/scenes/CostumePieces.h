#pragma once

namespace engine {
class GameObject;
}

namespace game {
class CostumeMG;
class FreeGift;
}  // namespace game

// The costumes the big Glimbo wears, and the December gift that unlocks the festive one.
namespace game::scenes {

// The hat and glasses images over `glimbo`, and the component that dresses it.
CostumeMG& CostumeDisplay(engine::GameObject& glimbo);

// A wrapped present beside the Glimbo, shown while the gift is on offer.
FreeGift& HolidayGift();

}  // namespace game::scenes
