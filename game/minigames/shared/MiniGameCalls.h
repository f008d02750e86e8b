#pragma once

#include <string_view>

#include "engine/core/BigInteger.h"

// What the mini-games ask of the scene around them, safe to call while a piece is missing.
namespace game {

// The player's level from the variable store, 0 before it exists.
engine::BigInteger PlayerLevel();

// Adds a mini-game's winnings to the player's glimbos, through the variable store.
void PayOut(const engine::BigInteger& amount);

// A named sound at full volume through the scene's sound player, if it has one.
void PlayClip(std::string_view clip, bool randomPitch = false);

}  // namespace game
