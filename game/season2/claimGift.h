#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/state/RunState.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace game {

// The season-2 gift panel: the Christmas gift while it is on offer, which once opened turns
// the season-2 scenes festive; afterwards, or once the offer is over, the game's news page.
class claimGift : public engine::Component {
  public:
    static constexpr double kLockSeconds = 6.5;
    static constexpr double kOpeningSeconds = 2.3;
    static constexpr double kShownSeconds = 0.3;

    static inline bool& xmasrewardClaimed = state::run.season2.xmasrewardClaimed;
    static inline bool& read = state::run.season2.read;
    static inline bool& readstatic = state::run.season2Statics.readstatic;

    // The Christmas offer is over: the panel is the news page.
    bool xmasIsover = true;
    std::shared_ptr<engine::AudioSource> auid;
    std::shared_ptr<engine::AudioSource> auid2;
    std::shared_ptr<engine::AudioSource> auid3;
    std::shared_ptr<engine::AudioSource> monkeSound;
    std::shared_ptr<engine::AudioSource> fireworkSound;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Label> claimButtontext;
    engine::Ref<engine::Animator> giftanimator;
    engine::Ref<engine::GameObject> gift;
    engine::Ref<engine::GameObject> panel;
    std::vector<engine::Ref<engine::GameObject>> msgs;
    engine::Ref<engine::Label> title;
    engine::Ref<engine::Image> titleImg;
    // [0] the Christmas title's colour, [1] the news title's.
    std::array<engine::Color, 2> themeSprites{};

    void Start() override;

    void ClaimReward();

  private:
    void Theme();
    void ShowNewsPanel();
    engine::Routine LockButton();
    engine::Routine OpenGift();
    void SetButton(const std::string& key, bool interactable);
    void Show(const engine::Ref<engine::GameObject>& object, bool shown);
};

}  // namespace game
