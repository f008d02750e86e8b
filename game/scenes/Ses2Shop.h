#pragma once

namespace game {
class gamemangerscript;
class shopmanager;
}  // namespace game

namespace game::scenes {

// The season-2 shop: its component and one row per good in the side panel's store page.
shopmanager& Ses2Shop(gamemangerscript& manager);

// What the shop's levels bring to the main scene: the boom event, katana time, planes, the
// wheel offer, the disco party, Christmas and the mute toggles.
void Ses2Events(shopmanager& shop, gamemangerscript& manager);

}  // namespace game::scenes
