#pragma once

#include <vector>

#include "engine/core/BigInteger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"

namespace engine {
class Label;
}

namespace game {

// The katana game: a countdown, then glimbos to slice one after another until time is up,
// the last one included, and the score paid out.
class KatanaGameManager : public engine::Singleton<KatanaGameManager> {
  public:
    static constexpr float kLongestSlicing = 60;
    static constexpr int kPerSliceTimesLevel = 4;

    engine::Ref<engine::Label> countDown;
    engine::Template BreakableGlimbo;
    engine::Ref<engine::GameObject> SpawnPoint;
    bool endGame = false;
    std::vector<engine::Ref<engine::GameObject>> SliceAbleGlimbos;
    // Big, so four times a huge level never wraps round.
    engine::BigInteger score = 0;

    void Start() override;

    void SliceGlimbos();
    void PlaceNewGlimbo();

    // How long the slicing lasts for a draw in [2, 3.5] at `level`.
    static float SlicingSeconds(float draw, const engine::BigInteger& level);

  private:
    engine::Routine SceneSequence();
    engine::Routine CountDown();
    engine::Routine Slicing();
    engine::Routine ShowResult();
    engine::Routine SpawnGlimbo();
    void Slice(engine::GameObject& glimbo);
    void ClearText();
    void ShowText(const std::string& text);
    void ShakeText(float duration);
};

}  // namespace game
