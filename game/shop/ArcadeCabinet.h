#pragma once

#include <cstdint>

#include "game/shop/ShoppingItem.h"

namespace game {

// A cabinet: buying it unlocks (and each further level shortens the cool-down of) a
// mini-game in the main scene.
class ArcadeCabinet : public ShoppingItem {
  public:
    static constexpr float kCoolDownSeconds = 720;

    // How long the cabinet cools down after a visit at `level`: shorter at each level.
    static float CoolDownAt(int level);

  protected:
    ArcadeCabinet(std::int32_t smallStep, std::int32_t bigStep)
        : smallStep_(smallStep), bigStep_(bigStep) {}
    void SetDefaultValues() override;
    void BuyItem() override;

  private:
    std::int32_t smallStep_;
    std::int32_t bigStep_;
};

// The six cabinets differ only in their price steps.
struct GlimboJack : ArcadeCabinet {
    GlimboJack() : ArcadeCabinet(1000, 3000) {}
};
struct GlimboWhack : ArcadeCabinet {
    GlimboWhack() : ArcadeCabinet(1000, 3000) {}
};
struct GlimboWheel : ArcadeCabinet {
    GlimboWheel() : ArcadeCabinet(1000, 3000) {}
};
struct GlimboBoom : ArcadeCabinet {
    GlimboBoom() : ArcadeCabinet(1000, 3000) {}
};
struct GlimboKatana : ArcadeCabinet {
    GlimboKatana() : ArcadeCabinet(1250, 5000) {}
};
struct GlimboRoulette : ArcadeCabinet {
    GlimboRoulette() : ArcadeCabinet(1250, 5000) {}
};

}  // namespace game
