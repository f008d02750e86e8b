/*
 * Runs a tapping contest in which the player and a robot routine each raise their own count. Both
 * go through Calculate, which turns the difference into direction, and Update spins the glimbo by
 * it and watches for either limit. Reaching a limit stops the running routines and starts the
 * ending, which reads the winner from the sign of direction, pays a win and loads the main scene.
 */
#include "game/minigames/spinner/GlimboSpinnerGameMG.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/arcade/SceneLoader.h"
#include "game/audio/AudioInstancer.h"
#include "game/core/AbbrevationUtility.h"
#include "game/effects/Bounce2d.h"
#include "game/lang/AppLanguage.h"
#include "game/minigames/shared/MiniGameCalls.h"

namespace game {
namespace {

constexpr float kDegreesPerLeadSecond = 10;
constexpr float kShownFor = 4.2f;

void Show(engine::GameObject* object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void Say(engine::Label* label, const std::string& text) {
    if (label) {
        label->text = text;
    }
}

}  // namespace

void GlimboSpinnerGameMG::Start() {
    if (gameObject().activeInHierarchy()) {
        StartRoutine(Robot());
    }
}

void GlimboSpinnerGameMG::Update() {
    if (endGame) {
        return;
    }
    if (engine::GameObject* spun = Required(glimbo, "glimbo")) {
        spun->rect().rotation += direction * kDegreesPerLeadSecond * engine::Time::deltaTime();
    }
    if (engine::GameObject* button = Required(tapBtn, "tapBtn")) {
        button->rect().anchoredPosition = {0, tapped ? 0 : kRaisedButtonY};
    }
    // Exact comparison of floats works here because Calculate clamps the ratio to exactly -1 or 1
    // before multiplying by kLead.
    if (direction == -kLead || direction == kLead) {
        ExplodeGlimbo();
        endGame = true;
    }
}

void GlimboSpinnerGameMG::PlayerTap() {
    if (gameObject().activeInHierarchy()) {
        StartRoutine(Tap());
    }
}

// A negative direction means the player is ahead. With 60 player taps against 35 by the robot,
// direction is -25 and the slider gets (100 + 25) / 200 = 0.625; 1 is a player's win and 0 the
// robot's. Once endGame is set nothing changes, so late taps cannot alter the result.
void GlimboSpinnerGameMG::Calculate() {
    if (endGame) {
        return;
    }
    const float lead = std::clamp((robotForce - playerForce) / kLead, -1.0f, 1.0f) * kLead;
    direction = std::clamp(lead, -kLead, kLead);
    normalizedDirection = (kLead - direction) / (2 * kLead);
    if (engine::Slider* bar = Required(slider, "slider")) {
        bar->SetValue(normalizedDirection);
    }
}

engine::Routine GlimboSpinnerGameMG::Tap() {
    playerForce += 1;
    Calculate();
    // Toggled, not set: a second tap within 0.2 seconds raises the button again, so quick tapping
    // stays visible.
    tapped = !tapped;
    co_await engine::WaitSeconds(kPressedFor);
    tapped = false;
}

// A higher level lowers the ceiling of the second draw and so tends to shorten the pause. At level
// 60 the ceiling is 0.45 or r1, whichever is larger. From about level 156 the level term drops
// below 0.13, and taking the maximum with r1 keeps the range from turning upside down.
float GlimboSpinnerGameMG::RobotPause(float level) {
    const float r1 = engine::Random::Range(0.13f, 0.65f);
    const float upper = std::max(r1, 0.65f - level / 300);
    const float r2 = engine::Random::Range(0.13f, upper);
    return engine::Random::Range(0.001f, r2);
}

engine::Routine GlimboSpinnerGameMG::Robot() {
    while (!endGame) {
        robotForce += 1;
        Calculate();
        // The level is read again for each pause.
        co_await engine::WaitSeconds(RobotPause(PlayerLevel().convert_to<float>()));
    }
}

void GlimboSpinnerGameMG::ExplodeGlimbo() {
    Show(Required(explosion, "explosion"), true);
    Show(Required(glimbo, "glimbo"), false);
    if (engine::GameObject* button = Required(tapBtn, "tapBtn")) {
        Show(button->parent(), false);
    }
    // Ends the robot's tapping and pending button releases. It has to come before HandleGameEnding
    // is started, or it would stop that routine as well.
    StopAllRoutines();
    if (AudioInstancer* audio = AudioInstancer::Instance()) {
        audio->FadeBgMusic(0.01f, false, 0);
    }
    StartRoutine(HandleGameEnding());
}

engine::Routine GlimboSpinnerGameMG::HandleGameEnding() {
    co_await engine::WaitSeconds(1);
    if (direction == -kLead) {
        Win();
    } else {
        Lose();
    }
    Show(Required(endScreen, "endScreen"), true);
    co_await engine::WaitSeconds(kShownFor);
    if (SceneLoader* loader = SceneLoader::Instance()) {
        loader->LoadHome();
    }
}

void GlimboSpinnerGameMG::Win() {
    victory = true;
    // A whole factor from 300 to 699 times the level: 450 at level 10 pays 4500.
    wonAmount = engine::Random::Range(300, 700) * PlayerLevel();
    for (const char* clip : {"firework", "victory", "defeat_robot"}) {
        PlayClip(clip);
    }
    if (Bounce2d* shaken = Required(robot, "robot")) {
        shaken->ShakeImage(1.0f, 3.3f, 1);
    }
    Say(Required(winLooseText, "winLooseText"),
        AppLanguage::Exclaimed(AppLanguage::GetLanguageKeyString("you win")));
    Say(Required(winAmountText, "winAmountText"), AbbrevationUtility::AbbreviateNumber(wonAmount));
    PayOut(wonAmount);
}

// Leaves wonAmount at its initial 0 and pays nothing.
void GlimboSpinnerGameMG::Lose() {
    victory = false;
    Say(Required(winLooseText, "winLooseText"), AppLanguage::GetLanguageKeyString("too bad"));
    Say(Required(winAmountText, "winAmountText"), AbbrevationUtility::AbbreviateNumber(0));
    for (const char* clip : {"defeat", "victory_robot"}) {
        PlayClip(clip);
    }
    if (Bounce2d* shaken = Required(robot, "robot")) {
        shaken->ShakeImage(0.15f, 3.3f, 5);
    }
}

}  // namespace game
