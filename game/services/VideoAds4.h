#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"

namespace engine {
class Label;
}

namespace game {

// The season-2 TV: plays the local video and pays a random season-2 reward, shown in a
// label that fades away.
class VideoAds4 : public engine::Singleton<VideoAds4> {
  public:
    engine::Ref<engine::Label> sr;
    engine::Ref<engine::GameObject> rewardtextOb;
    float alpha = 1;
    float duration = 2;
    float endValue = 0;
    bool fade = false;

    static constexpr int kLeast = 3000;
    static constexpr int kBeyondMost = 17500;

    void Start() override;
    void Update() override;
    void RewardPlayer();

  private:
    float elapsed_ = 0;
    float fadeFrom_ = 1;
};

}  // namespace game
