#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/BigInteger.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {
class AudioClip;
class GameObject;
class Label;
}  // namespace engine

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

// A layer named `name` that dims the game and catches every tap, lying at sorting `order`,
// with a gold-framed card of `cardSize` in the middle. Returns the card; the layer is its
// parent.
engine::GameObject& DimmedCard(const std::string& name, int order, engine::Vec2 cardSize);

// The end screen, hidden until the game shows it: a title and an amount of glimbos beside
// a Glimbo, the labels named `titleName` and `amountName`; the word "glimbos" under them
// agrees in number with what `won` returns.
struct EndScreen {
    engine::GameObject& screen;
    engine::Label& title;
    engine::Label& amount;
};
EndScreen MiniGameEndScreen(const std::string& titleName, const std::string& amountName,
                            std::function<engine::BigInteger()> won);

// The player's glimbos in the variable store, 0 before it exists.
engine::BigInteger Balance();

// `amount` the way the game shows numbers: 1.23K, 15.5M.
std::string Abbreviated(const engine::BigInteger& amount);

}  // namespace game::kit
