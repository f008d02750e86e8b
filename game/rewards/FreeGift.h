#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "game/state/RunState.h"

namespace game {

// The holiday gift: shown from 5 to 31 December until it is opened, once per save; it
// unlocks the festive costume.
class FreeGift : public engine::Singleton<FreeGift> {
  public:
    static inline bool& claimedHolidayGift = state::run.season3.claimedHolidayGift;
    engine::Ref<engine::GameObject> gift;

    void Start() override;

    void OpenGift(const std::string& type);

  private:
    engine::Routine Offer();
};

}  // namespace game
