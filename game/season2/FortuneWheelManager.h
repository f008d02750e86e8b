#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "game/minigames/shared/WheelTurn.h"
#include "game/state/RunState.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace game {

// The season-2 bonus wheel: one free spin of four seconds a visit, paying a fixed amount,
// nothing, or the bank's jackpot or half of it; six seconds after the result it goes back
// to the season-2 main scene.
class FortuneWheelManager : public engine::Singleton<FortuneWheelManager> {
  public:
    static constexpr float kReadySeconds = 2.5f;
    static constexpr float kSpinSeconds = 4;
    static constexpr float kReturnSeconds = 6;

    static inline std::int32_t& CurrentCoinsAmount = state::run.season2Statics.CurrentCoinsAmount;
    static inline std::int32_t& PreviousCoinsAmount = state::run.season2Statics.PreviousCoinsAmount;
    // The shop's jackpot, which the bank level sets.
    static inline float& wheelwinAmount = state::run.season2Statics.wheelwinAmount;

    engine::Ref<engine::Label> jackpotprize;
    float timer = 0;
    bool _isStarted = false;
    std::array<float, wheel::kSectors> _sectorsAngles{};
    float _finalAngle = 0;
    float _startAngle = 0;
    float _currentLerpRotationTime = 0;
    engine::Ref<engine::Button> TurnButton;
    engine::Ref<engine::GameObject> Circle;
    engine::Ref<engine::Label> CoinsDeltaText;
    std::int32_t TurnCost = 0;
    engine::Ref<engine::Label> amount;
    engine::Ref<engine::GameObject> winObj;
    std::vector<engine::Ref<engine::Label>> winDiv;
    std::vector<engine::Ref<engine::Label>> jackpotText;
    bool fading = false;
    // Which entry of `_sectorsAngles` the spin takes; the engine's gameplay draw unless set.
    std::function<int()> sectorDraw;

    void Start() override;
    void Update() override;

    void TurnWheel();
    void backtomenu();
    void back();
    // Forgets the balance copies and every stored preference of the game.
    void deleteit();

    enum class Prize { Fixed, Half, Jackpot };
    struct Sector {
        Prize prize;
        float amount;  // what a fixed sector pays
    };
    // The sector under the pointer when the wheel rests at `restingAngle`, a whole number of
    // degrees in (-360, 0].
    static Sector SectorAt(int restingAngle);
    // What that sector pays with the jackpot `jackpot`.
    static float PrizeAt(int restingAngle, float jackpot);
    // A float as plain decimal digits: as few as read back as the same float.
    static std::string PlainDecimal(float value);

  private:
    engine::Routine MakeReady();
    engine::Routine UpdateCoinsAmount();
    engine::Routine UpdateCoinsAmount2();
    void CheckBalance();
    void Turn();
    void Finish();
    void Pay(float awardCoins);
    void ShowDelta(const std::string& text);
    void ShowBalance();

    bool spun_ = false;
};

}  // namespace game
