#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/BigInteger.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "game/minigames/shared/WheelTurn.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace game {

// The season-3 fortune wheel: a paid spin of ten seconds, a prize by the sector it rests
// on, and one free spin more for watching a video.
class FortuneWheelSES3 : public engine::Singleton<FortuneWheelSES3> {
  public:
    static constexpr int kSectors = wheel::kSectors;

    engine::Ref<engine::Button> again;
    engine::Ref<engine::Button> spinButton;
    bool _isStarted = false;
    std::array<float, kSectors> _sectorsAngles{};
    float _finalAngle = 0;
    float _startAngle = 0;
    float _currentLerpRotationTime = 0;
    bool spinnedAgain = false;
    engine::Ref<engine::GameObject> Circle;
    float maxLerpRotationTime = 10;
    std::string state;
    engine::Ref<engine::Label> stateText;
    engine::Ref<engine::Label> winPriceText;
    engine::BigInteger prize = 0;
    engine::BigInteger priceToSpin = 0;
    std::array<int, kSectors> _prices{0, 100, 200, 300, 400, 500, 0, 100, 200, 300, 400, 500};
    std::array<float, kSectors - 1> _angles{-330, -300, -270, -240, -210, -180,
                                            -150, -120, -90,  -60,  -30};
    std::vector<engine::Ref<engine::Label>> textLabels;
    // Which entry of `_sectorsAngles` the next spin takes; the engine's draw unless set.
    std::function<int()> sectorDraw;

    void Start() override;
    void Update() override;

    void TurnWheel();
    void SpinAgain();
    void FinishTheGame();
    void SetLabels();
    void ShowWinUI();

    // The prize index of a wheel resting at `angle` degrees (a whole number in (-360, 0]).
    int PrizeIndex(float angle) const;
    engine::BigInteger PrizeOf(int index) const;

  private:
    void GiveAwardByAngle();
    engine::Routine AfterSpin();
    engine::Routine Closing();

    bool closing_ = false;
};

}  // namespace game
