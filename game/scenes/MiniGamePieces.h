#pragma once

#include <memory>
#include <string>

#include "engine/core/BigInteger.h"
#include "engine/core/Color.h"

namespace engine {
class AudioClip;
}

// What every mini-game scene has around its game. A mini-game builder reads:
//   MiniGameAudio(music);      first, so every component finds the sound player
//   ...the table...
//   MiniGameTopBar();          over the table, under the game's own panels
//   ...panels, end screen...
//   MiniGameSurroundings(c);   last: notifications, the way home and the opening circle
namespace game::kit {

// The scene's sound player with every named sound, and `music` looping.
void MiniGameAudio(std::shared_ptr<const engine::AudioClip> music);

// "Leave" on the left (LeaveBTN: it works until the game hides it) and the balance, live,
// on the right.
void MiniGameTopBar();

// The notification panel (for "not enough" and the like), the way home (the SceneLoader
// and the cover it shows while going home) and the opening circle in `circle` shrinking
// into the table. Each lies above the game by its own sorting order.
void MiniGameSurroundings(engine::Color circle);

// The player's glimbos in the variable store, 0 before it exists.
engine::BigInteger Balance();

// `amount` the way the game shows numbers: 1.23K, 15.5M.
std::string Abbreviated(const engine::BigInteger& amount);

}  // namespace game::kit
