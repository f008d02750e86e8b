/*
 * Runs a visit to the wheel: it charges for a spin, turns the wheel to an angle settled
 * beforehand, pays the prize and then offers a second spin or goes home. TurnWheel prepares the
 * angles and raises _isStarted; Update advances the turn and, at its end, leads through
 * GiveAwardByAngle and ShowWinUI to AfterSpin. Cost and prizes both scale with the player's level.
 * Once closing_ is set no new spin can begin, and Closing lets a running one finish before it
 * loads the home scene.
 */
#include "game/minigames/wheel/FortuneWheelSES3.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/arcade/SceneLoader.h"
#include "game/audio/AudioInstancer.h"
#include "game/core/AbbrevationUtility.h"
#include "game/core/VariableReader.h"
#include "game/lang/AppLanguage.h"
#include "game/minigames/shared/LeaveBTN.h"
#include "game/rewards/NotificationManager.h"
#include "game/save/SavingSES.h"
#include "game/services/AdsManager.h"

namespace game {
namespace {

constexpr int kLowestCost = 185;
constexpr int kCostsAbove = 455;  // drawn below this
constexpr int kTopPrice = 500;
constexpr float kOfferDelay = 1.5f;

engine::BigInteger Level() {
    VariableReader* store = VariableReader::Instance();
    return store ? store->levelReader : 0;
}

engine::BigInteger Glimbos() {
    VariableReader* store = VariableReader::Instance();
    return store ? store->glimboReader : 0;
}

// Takes the amount away when deduct is true and adds it otherwise. The save follows each change
// directly, so a spin's cost or prize does not wait for a later save.
void ChangeBalance(const engine::BigInteger& amount, bool deduct) {
    if (VariableReader* store = VariableReader::Instance()) {
        store->VARS_Settmp_Glimbos(amount, deduct);
    }
    SavingSES::SaveNow();
}

void ShowButton(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) {
        button->gameObject().SetActive(shown);
    }
}

}  // namespace

void FortuneWheelSES3::Start() {
    // The base is drawn once at the start and multiplied by the level: a draw of 200 at level 3
    // makes a spin cost 600. Without a VariableReader the level counts as 0, and so does the cost.
    priceToSpin = engine::BigInteger(engine::Random::Range(kLowestCost, kCostsAbove)) * Level();
    engine::SetText(stateText, "spin cost:");
    engine::SetText(winPriceText, AbbrevationUtility::AbbreviateNumber(priceToSpin));
    SetLabels();
}

void FortuneWheelSES3::SetLabels() {
    // The shorter list sets the limit, so the scene may have fewer labels than there are prizes,
    // or more.
    const std::size_t count = std::min(textLabels.size(), _prices.size());
    for (std::size_t i = 0; i < count; ++i) {
        // The top sectors show the currency's name in place of a number; what they pay still comes
        // from PrizeOf.
        engine::SetText(textLabels[i], _prices[i] == kTopPrice
                                           ? AppLanguage::GetLanguageKeyString("glimbos")
                                           : AbbrevationUtility::AbbreviateNumber(PrizeOf(int(i))));
    }
}

void FortuneWheelSES3::TurnWheel() {
    // The scene goes home within seconds of a close: a spin now would be paid and never won.
    if (_isStarted || closing_) {
        return;
    }
    // A balance equal to the price is enough. The free spin has a price of 0, so it passes here
    // and the deduction below takes nothing.
    if (Glimbos() < priceToSpin) {
        PlaySound("error");
        if (NotificationManager* notifications = NotificationManager::Instance()) {
            notifications->ShowNotification("msg", AppLanguage::GetLanguageKeyString("not enough"));
        }
        return;
    }
    _currentLerpRotationTime = 0;
    _sectorsAngles = wheel::SectorOffsets();
    const int drawn = sectorDraw ? sectorDraw() : engine::Random::Range(0, kSectors);
    // A draw outside the valid range is clamped, so it takes the first or last sector and never
    // reads past the array.
    const float sector = _sectorsAngles[std::clamp(drawn, 0, kSectors - 1)];
    ChangeBalance(priceToSpin, true);
    // Paid: leaving now would throw the spin away.
    if (LeaveBTN* leave = LeaveBTN::Instance()) {
        leave->HideButton();
    }
    // The result is fixed here, before the wheel moves; Update only animates the way to it.
    _finalAngle = wheel::FinalAngle(sector);
    if (spinButton) {
        spinButton->interactable = false;
    }
    _isStarted = true;
}

void FortuneWheelSES3::Update() {
    if (!_isStarted) {
        return;
    }
    _currentLerpRotationTime += engine::Time::deltaTime();
    if (_currentLerpRotationTime > maxLerpRotationTime) {
        // The last frame usually overshoots the duration. Capping the time makes the fraction
        // below exactly 1, so the wheel stops on _finalAngle.
        _currentLerpRotationTime = maxLerpRotationTime;
        _isStarted = false;
        // Whole turns are dropped and the sign is kept: -1830 becomes -30. The remainder is what
        // PrizeIndex looks up, and it is also where the next spin starts.
        _startAngle = std::fmod(_finalAngle, 360.0f);
        engine::Log::Info("finished: " + std::to_string(int(_startAngle)));
        GiveAwardByAngle();
    }
    const float eased = wheel::Smootherstep(_currentLerpRotationTime / maxLerpRotationTime);
    if (Circle) {
        Circle->rect().rotation = _startAngle + (_finalAngle - _startAngle) * eased;
    }
}

// Entry n of _angles belongs to prize n + 1, and an angle not in the list, such as 0, belongs to
// prize 0. So -330 gives 1, -180 gives 6 and -30 gives 11.
int FortuneWheelSES3::PrizeIndex(float angle) const {
    const auto found = std::find(_angles.begin(), _angles.end(), float(int(angle)));
    return found == _angles.end() ? 0 : int(found - _angles.begin()) + 1;
}

engine::BigInteger FortuneWheelSES3::PrizeOf(int index) const {
    // The listed price is doubled and scaled by the level: 300 at level 4 pays 2400. The index
    // must lie within _prices, as it is not checked.
    return engine::BigInteger(2 * _prices[index]) * Level();
}

void FortuneWheelSES3::GiveAwardByAngle() {
    prize = PrizeOf(PrizeIndex(_startAngle));
    // Sectors 0 and 6 have a price of 0, and at level 0 every prize is 0; these results skip the
    // balance change and its save.
    if (prize == 0) {
        state = "loser";
    } else {
        state = "";
        engine::Log::Info("Prize won: " + prize.str() + " units");
        ChangeBalance(prize, false);
    }
    ShowWinUI();
}

void FortuneWheelSES3::ShowWinUI() {
    engine::SetText(stateText,
                    AppLanguage::GetLanguageKeyString(state == "loser" ? "too bad" : "you win"));
    engine::SetText(winPriceText,
                    AppLanguage::Exclaimed(AbbrevationUtility::AbbreviateNumber(prize) + " " +
                                           AppLanguage::GetCountedString("glimbos", prize)));
    PlaySound("win");
    if (AdsManager* ads = AdsManager::Instance()) {
        // Asked for now so that the video has the offer delay to load before AfterSpin checks for
        // it.
        ads->LoadRewardedAd();
    }
    StartRoutine(AfterSpin());
}

engine::Routine FortuneWheelSES3::AfterSpin() {
    co_await engine::WaitSeconds(kOfferDelay);
    AdsManager* ads = AdsManager::Instance();
    if (closing_) {
        co_return;  // already on its way home: a video now would be cut short by it
    }
    // The second spin is offered once, and only when a video is ready; otherwise the visit ends
    // here without waiting for the player.
    if (spinnedAgain || !ads || !ads->RewardVideoAvailable()) {
        FinishTheGame();
    } else {
        ShowButton(again, true);
    }
}

void FortuneWheelSES3::SpinAgain() {
    if (spinnedAgain || closing_) {
        return;
    }
    // Set before the video is requested, so another press cannot ask for a second one, and
    // AfterSpin closes the visit after the next spin.
    spinnedAgain = true;
    priceToSpin = 0;
    ShowButton(again, false);
    // The free spin starts when the video's reward comes (TurnWheel, now at no cost).
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->ShowRewardedAd("wheelspin");
    }
}

void FortuneWheelSES3::FinishTheGame() {
    if (closing_) {
        return;
    }
    // Raised before the routine starts, so repeated calls start only one Closing, and TurnWheel
    // and AfterSpin stop at once.
    closing_ = true;
    if (spinButton) {
        spinButton->interactable = false;
    }
    ShowButton(again, false);
    StartRoutine(Closing());
}

// A close while the wheel turns waits for its prize, so a paid spin is never lost.
engine::Routine FortuneWheelSES3::Closing() {
    // Update clears _isStarted and pays the prize in the same call, so the prize is already booked
    // when this wait ends. The four seconds after it leave time to read the result.
    co_await engine::WaitUntil([this] { return !_isStarted; });
    co_await engine::WaitSeconds(3);
    co_await engine::WaitSeconds(1);
    if (SceneLoader* loader = SceneLoader::Instance()) {
        loader->LoadHome();
    }
}

}  // namespace game
