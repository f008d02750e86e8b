#include "game/minigames/katana/KatanaGameManager.h"

#include <algorithm>
#include <functional>

#include "engine/core/Random.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/SortingGroup.h"
#include "game/arcade/SceneLoader.h"
#include "game/audio/AudioInstancer.h"
#include "game/core/AbbrevationUtility.h"
#include "game/effects/Bounce2d.h"
#include "game/lang/AppLanguage.h"
#include "game/minigames/shared/LeaveBTN.h"
#include "game/minigames/shared/MiniGameCalls.h"

namespace game {
namespace {

// A sliced glimbo draws above everything else while it falls apart.
constexpr int kSlicedSortingOrder = 999;
constexpr float kSlicedLingers = 1.5f;

void WithMusic(const std::function<void(AudioInstancer&)>& change) {
    if (AudioInstancer* music = AudioInstancer::Instance()) {
        change(*music);
    }
}

std::string Say(const char* key) {
    return AppLanguage::GetLanguageKeyString(key);
}

}  // namespace

void KatanaGameManager::Start() {
    StartRoutine(SceneSequence());
}

float KatanaGameManager::SlicingSeconds(float draw, const engine::BigInteger& level) {
    // Any draw makes a minute of this; a huge level would not even fit a float.
    if (level >= engine::BigInteger(kLongestSlicing)) {
        return kLongestSlicing;
    }
    return std::min(draw * level.convert_to<float>(), kLongestSlicing);
}

engine::Routine KatanaGameManager::SceneSequence() {
    co_await engine::WaitEndOfFrame();
    co_await CountDown();
    co_await Slicing();
    co_await ShowResult();
    if (SceneLoader* loader = SceneLoader::Instance()) {
        loader->LoadHome();
    }
}

engine::Routine KatanaGameManager::CountDown() {
    ClearText();
    WithMusic([](AudioInstancer& music) { music.StopBgMusic(); });
    co_await engine::WaitSeconds(1);
    for (const char* number : {"3", "2", "1"}) {
        ShowText(number);
        PlayClip("countdown");
        // The last number stays up for a pause the player cannot count on.
        co_await engine::WaitSeconds(*number == '1' ? engine::Random::Range(1.0f, 3.5f) : 1.0f);
    }
    ShowText(AppLanguage::Exclaimed(Say("swipe")));
    ShakeText(0.3f);
    PlayClip("countdown_end");
    WithMusic([](AudioInstancer& music) { music.PlayBgMusic(); });
    co_await engine::WaitSeconds(1);
}

engine::Routine KatanaGameManager::Slicing() {
    ClearText();
    // From the first glimbo on the visit runs to its payout.
    if (LeaveBTN* leave = LeaveBTN::Instance()) {
        leave->HideButton();
    }
    PlaceNewGlimbo();
    co_await engine::WaitSeconds(SlicingSeconds(engine::Random::Range(2.0f, 3.5f), PlayerLevel()));

    endGame = true;
    WithMusic([](AudioInstancer& music) { music.FadeBgMusic(3, false, 0); });
    PlayClip("victory");
    ShowText(AppLanguage::Exclaimed(Say("stop")));
    SliceGlimbos();
    // The score is final now. Paid at once, it is in whatever a quit or a trip to the
    // background saves while the result is still on show.
    PayOut(score);
    co_await engine::WaitSeconds(3);
}

engine::Routine KatanaGameManager::ShowResult() {
    ShowText(Say("you win") + "...");
    ShakeText(2.3f);
    PlayClip("click", true);
    co_await engine::WaitSeconds(2);
    ShowText(AppLanguage::Exclaimed(AbbrevationUtility::AbbreviateNumber(score) + " " +
                                    AppLanguage::GetCountedString("glimbos", score)));
    PlayClip("click", true);
    for (const char* clip : {"firework", "special", "monkey"}) {
        PlayClip(clip);
    }
    co_await engine::WaitSeconds(3.3);
}

void KatanaGameManager::ClearText() {
    if (engine::Label* label = Required(countDown, "countDown")) {
        label->text.clear();
    }
}

void KatanaGameManager::ShowText(const std::string& text) {
    if (engine::Label* label = Required(countDown, "countDown")) {
        label->text = text;
        if (auto* bounce = label->gameObject().GetComponent<Bounce2d>()) {
            bounce->Bounce();
        }
    }
}

void KatanaGameManager::ShakeText(float duration) {
    engine::Label* label = Required(countDown, "countDown");
    if (auto* bounce = label ? label->gameObject().GetComponent<Bounce2d>() : nullptr) {
        bounce->ShakeImage(duration, 3, 1);
    }
}

void KatanaGameManager::PlaceNewGlimbo() {
    StartRoutine(SpawnGlimbo());
}

engine::Routine KatanaGameManager::SpawnGlimbo() {
    co_await engine::WaitEndOfFrame();
    // Time ran out in the frame of the slice that asked for it: nothing comes after the end.
    if (endGame) {
        co_return;
    }
    engine::GameObject* spawnPoint = Required(SpawnPoint, "SpawnPoint");
    if (!BreakableGlimbo || !spawnPoint) {
        co_return;
    }
    engine::GameObject& glimbo = engine::Instantiate(BreakableGlimbo, spawnPoint);
    glimbo.rect().anchoredPosition = {0, 0};
    if (auto* bounce = glimbo.GetComponent<Bounce2d>()) {
        bounce->ShakeImage(1.5f, 2.4f, 1);
    }
    SliceAbleGlimbos.push_back(engine::RefTo(&glimbo));
}

void KatanaGameManager::SliceGlimbos() {
    std::vector<engine::Ref<engine::GameObject>> waiting = std::move(SliceAbleGlimbos);
    SliceAbleGlimbos.clear();
    for (const auto& glimbo : waiting) {
        if (glimbo) {
            Slice(*glimbo);
        }
    }
}

void KatanaGameManager::Slice(engine::GameObject& glimbo) {
    if (auto* animator = glimbo.GetComponent<engine::Animator>()) {
        animator->SetBool("sliced", true);
    }
    glimbo.AddComponent<engine::SortingGroup>().sortingOrder = kSlicedSortingOrder;
    PlayClip("sliced", true);
    engine::Destroy(&glimbo, kSlicedLingers);
    score += kPerSliceTimesLevel * PlayerLevel();
    if (!endGame) {
        PlaceNewGlimbo();
    }
}

}  // namespace game
