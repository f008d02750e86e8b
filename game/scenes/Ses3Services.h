#pragma once

namespace engine {
class GameObject;
}

namespace game {
class GameManager;
class LANGTextUIs;
}  // namespace game

// The main scene's game-services pieces, and the promotion card of its settings menu.
namespace game::scenes {

// Sign-in, the leaderboard and achievement buttons and what shows or hides them.
void Ses3Services(engine::GameObject& controller, GameManager& manager);
void PromotionPanel(engine::GameObject& parent, LANGTextUIs& labels);

}  // namespace game::scenes
