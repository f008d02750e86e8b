/*
 * Runs the bonus wheel from button to payout. Start fills the labels and holds the button back for
 * a moment; TurnWheel draws a sector and fixes the final angle, so the result is settled before
 * the disc moves. Update then drives Turn each frame until Finish reads the prize off the resting
 * angle and Pay credits it. Finish and the two back methods leave by the same way: they set
 * fading, and Update counts timer up to the scene change.
 */
#include "game/season2/FortuneWheelManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FloatText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/audio/AudioInstancer.h"
#include "game/lang/AppLanguage.h"
#include "game/season2/Season2Counters.h"
#include "game/season2/Season2Scenes.h"

namespace game {
namespace {

constexpr float kBalanceCheckSeconds = 0.5f;

using Prize = FortuneWheelManager::Prize;

// By how many sectors the wheel has turned clockwise from its start; the second half of
// the wheel repeats the first.
constexpr std::array<FortuneWheelManager::Sector, wheel::kSectors / 2> kHalfWheel{{
    {Prize::Fixed, 0},
    {Prize::Jackpot, 0},
    {Prize::Fixed, 30000},
    {Prize::Half, 0},
    {Prize::Fixed, 2000},
    {Prize::Fixed, 15000},
}};

void Play(const char* clip) {
    if (AudioInstancer* audio = AudioInstancer::Instance()) {
        audio->PlayAudioString(clip, false, 1);
    }
}

}  // namespace

// Counts 30-degree steps clockwise, which are negative angles, then folds them onto the half
// table: -60 is 2 steps and pays the fixed 30000, while -210 is 7 steps, folds to entry 1 and pays
// the jackpot. The double modulo keeps the index from going negative if the angle is positive.
FortuneWheelManager::Sector FortuneWheelManager::SectorAt(int restingAngle) {
    const int steps = ((-restingAngle / 30) % wheel::kSectors + wheel::kSectors) % wheel::kSectors;
    return kHalfWheel[std::size_t(steps) % kHalfWheel.size()];
}

float FortuneWheelManager::PrizeAt(int restingAngle, float jackpot) {
    const Sector sector = SectorAt(restingAngle);
    switch (sector.prize) {
        case Prize::Jackpot:
            return jackpot;
        case Prize::Half:
            return jackpot * 0.5f;
        case Prize::Fixed:
            break;
    }
    return sector.amount;
}

// Tries 0, 1, 2 and more decimals until the text reads back as the same float: 2500.5 fails with
// none and stops at one. The cap of 9 ends the loop for tiny values that would need more places,
// and even the largest float with 9 decimals fits the 64 characters.
std::string FortuneWheelManager::PlainDecimal(float value) {
    char buffer[64];
    for (int decimals = 0;; ++decimals) {
        const auto written = engine::FloatToChars(buffer, buffer + sizeof buffer, value,
                                                  std::chars_format::fixed, decimals);
        float read = 0;
        engine::FloatFromChars(buffer, written.ptr, read);
        if (read == value || decimals == 9) {
            return std::string(buffer, written.ptr);
        }
    }
}

void FortuneWheelManager::Start() {
    const float jackpot = wheelwinAmount;
    for (const auto& label : winDiv) {
        SetText(label, PlainDecimal(jackpot * 0.5f));
    }
    for (const auto& label : jackpotText) {
        SetText(label, PlainDecimal(jackpot));
    }
    if (engine::Button* button = Required(TurnButton, "TurnButton")) {
        button->interactable = false;
        StartRoutine(MakeReady());
    }
    if (winObj) {
        winObj->SetActive(false);
    }
    engine::Log::Info("start");
    ShowDelta("-" + std::to_string(TurnCost));
    StartRoutine(UpdateCoinsAmount2());
    ShowBalance();
}

void FortuneWheelManager::ShowBalance() {
    SetText(amount, std::to_string(state::run.season2.glimbos) + "  " +
                        AppLanguage::GetLanguageKeyString("s2 glimbos word"));
}

engine::Routine FortuneWheelManager::MakeReady() {
    co_await engine::WaitSeconds(kReadySeconds);
    // Checked again after the wait, since Update may have destroyed the button meanwhile.
    if (TurnButton) {
        TurnButton->interactable = true;
    }
}

void FortuneWheelManager::Update() {
    // Refreshes the copy that TurnWheel and CheckBalance read; the balance itself lives in the run
    // state.
    CurrentCoinsAmount = state::run.season2.glimbos;
    if (fading) {
        timer += engine::Time::deltaTime();
        if (winObj) {
            winObj->SetActive(true);
        }
        if (timer > kReturnSeconds) {
            // Cleared so that the scene is asked for once. The timer keeps its value, which still
            // bars TurnWheel from starting a spin.
            fading = false;
            LoadSeason2Scene("ses2backup");
        }
    }
    // Rounds the shared jackpot itself to hundredths, not just its label, so the amount shown is
    // the one Finish pays from: 1234.567 becomes 1234.57.
    wheelwinAmount = std::nearbyint(wheelwinAmount * 100.0f) / 100.0f;
    SetText(jackpotprize, PlainDecimal(wheelwinAmount));
    if ((_isStarted || CurrentCoinsAmount < TurnCost) && TurnButton) {
        engine::Destroy(&TurnButton->gameObject());
        // Emptied along with the destroyed object, so the next frames skip this branch.
        TurnButton = {};
    }
    if (_isStarted) {
        Turn();
    }
}

void FortuneWheelManager::Turn() {
    _currentLerpRotationTime += engine::Time::deltaTime();
    if (_currentLerpRotationTime > kSpinSeconds) {
        // Goes on to the rotation below on purpose: Finish pins the time to the full spin, so the
        // easing ends at 1 and the disc lands exactly on _finalAngle, whatever _startAngle has
        // become.
        Finish();
    }
    const float eased = wheel::Smootherstep(_currentLerpRotationTime / kSpinSeconds);
    if (Circle) {
        Circle->rect().rotation = _startAngle + (_finalAngle - _startAngle) * eased;
    }
}

void FortuneWheelManager::TurnWheel() {
    // One spin a visit, and none once the way back has started: it would be cut short.
    if (spun_ || fading || timer > 0 || CurrentCoinsAmount < TurnCost) {
        return;
    }
    spun_ = true;
    _currentLerpRotationTime = 0;
    _sectorsAngles = wheel::SectorOffsets();
    const int drawn = sectorDraw ? sectorDraw() : engine::Random::Range(0, wheel::kSectors);
    // A sectorDraw set from outside can return any number, so the draw is clamped before it
    // indexes the offsets.
    _finalAngle = wheel::FinalAngle(_sectorsAngles[std::clamp(drawn, 0, wheel::kSectors - 1)]);
    _isStarted = true;
    ShowDelta("-" + std::to_string(TurnCost));
    StartRoutine(UpdateCoinsAmount());
    Play("special");
}

void FortuneWheelManager::Finish() {
    _currentLerpRotationTime = kSpinSeconds;
    _isStarted = false;
    // Drops the full turns but keeps the sign: -1500 leaves -60, the form SectorAt expects.
    _startAngle = std::fmod(_finalAngle, 360.0f);
    Pay(PrizeAt(int(_startAngle), wheelwinAmount));
    fading = true;
}

void FortuneWheelManager::Pay(float awardCoins) {
    // Within the balance's reach before the cast, whatever the shop's jackpot.
    const double coins = std::clamp(double(std::nearbyint(awardCoins)), 0.0, 4294967296.0);
    AddCapped(state::run.season2.glimbos, std::int64_t(coins));
    state::AskSeason2Save();
    ShowDelta(awardCoins > 0
                  ? AppLanguage::GetLanguageKeyString("s2 you won") + PlainDecimal(awardCoins) + "!"
                  : AppLanguage::GetLanguageKeyString("s2 better luck"));
    Play(awardCoins > 0 ? "victory" : "defeat");
    // The balance under the result is the one the prize went to.
    ShowBalance();
    state::AskSeason2Save();
}

void FortuneWheelManager::ShowDelta(const std::string& text) {
    if (engine::Label* label = Required(CoinsDeltaText, "CoinsDeltaText")) {
        label->text = text;
        label->gameObject().SetActive(true);
    }
}

void FortuneWheelManager::backtomenu() {
    // Only starts the countdown in Update; the scene changes once kReturnSeconds have passed.
    fading = true;
}

void FortuneWheelManager::back() {
    fading = true;
}

engine::Routine FortuneWheelManager::UpdateCoinsAmount() {
    co_await engine::WaitSeconds(kBalanceCheckSeconds);
    engine::Log::Info("updated");
    CheckBalance();
}

engine::Routine FortuneWheelManager::UpdateCoinsAmount2() {
    co_await engine::NextFrame();
    CheckBalance();
}

void FortuneWheelManager::CheckBalance() {
    PreviousCoinsAmount = CurrentCoinsAmount;
    state::AskSeason2Save();
    engine::Log::Info("= " + std::to_string(CurrentCoinsAmount));
    state::AskSeason2Save();
}

void FortuneWheelManager::deleteit() {
    // The run state's balance is not touched here, so the next Update fills this copy again.
    CurrentCoinsAmount = 0;
    PreviousCoinsAmount = 0;
    engine::Prefs::DeleteAll();
}

}  // namespace game
