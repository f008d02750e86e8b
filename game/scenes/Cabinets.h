#pragma once

namespace game {
class GameACs;
}

namespace game::scenes {

// The arcade cabinets of the main scene: one kind per mini-game that exists, and the
// area around the Glimbo where they stand.
void Cabinets(GameACs& cabinets);

}  // namespace game::scenes
