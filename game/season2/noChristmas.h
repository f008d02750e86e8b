#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

// Follows the season-2 look every frame: snow and the festive music at Christmas, the
// ordinary tracks otherwise. The music changes once per change of look, not every frame.
// With `singleObj` it only shows its object's picture at Christmas.
class noChristmas : public engine::Component {
  public:
    static constexpr int kNormal = 1;
    static constexpr int kChristmas = 2;

    // Source i plays track i in the normal look and track i + 2 at Christmas.
    std::vector<std::shared_ptr<engine::AudioSource>> bgmusic;
    engine::Ref<engine::GameObject> snow;
    std::array<std::shared_ptr<const engine::AudioClip>, 4> xmastracks;
    bool xplay = false;
    bool xxplay = false;
    bool singleObj = false;

    void Update() override;

  private:
    void ShowPicture(bool shown);
    void PlayTracks(int first);
};

}  // namespace game
