#pragma once

#include <vector>

#include "engine/core/BigInteger.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace game {

// What the whack player sees of the rules: the two scores, the lives, the panels that
// slide in at the start and out at the end, and the end screen.
class GlimboWhackACUIUpdater : public engine::Singleton<GlimboWhackACUIUpdater> {
  public:
    static constexpr float kOutOfSight = 900;

    engine::Ref<engine::Label> playerScoreLabel;
    engine::Ref<engine::Label> robotScoreLabel;
    std::vector<engine::Ref<engine::GameObject>> lives;
    engine::Ref<engine::GameObject> scores;
    engine::Ref<engine::GameObject> playHoles;
    float startAnimationSpeed = 1.0f;
    engine::Ref<engine::Label> winLooseText;
    engine::Ref<engine::Label> winAmountText;
    engine::Ref<engine::GameObject> endscreen;
    // What the end screen shows as won, 0 until the end.
    engine::BigInteger shownAmount = 0;

    void Start() override;

    void UpdatePlayerScore(int score);
    void UpdateRobotscore(int score);
    void DisableLife(int life);
    void EndGame(bool win, const engine::BigInteger& winamount);
};

}  // namespace game
