// The live events of the season-2 main scene, one step of the frame each, in frame order.
#include "engine/audio/Mixer.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "game/audio/AudioInstancer.h"
#include "game/audio/DynamicMusicChanger.h"
#include "game/lang/AppLanguage.h"
#include "game/season2/Season2Counters.h"
#include "game/season2/gamemangerscript.h"
#include "game/season2/pwManager.h"
#include "game/season2/shopmanager.h"
#include "game/season2/swipeScript3.h"

namespace game {
namespace {

using season2levels::kKatanaLevel0Duration;
using season2levels::kMaxLevel;

constexpr int kExplosionShards = 60;

float FrameTime() {
    return engine::Time::deltaTime();
}

void PlayMonkey() {
    PlaySound(engine::Random::Effects().Range(0, 2) == 0 ? "monkey" : "monkey2");
}

// Most steps call this every frame, so it touches the object only when its state really differs.
// An empty reference is ignored.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* live = object.get()) {
        if (live->activeSelf() != shown) {
            live->SetActive(shown);
        }
    }
}

void SetFlags(engine::Animator* animator,
              std::initializer_list<std::pair<const char*, bool>> flags) {
    if (animator) {
        for (const auto& [name, value] : flags) {
            animator->SetBool(name, value);
        }
    }
}

}  // namespace

// The disco channel starts silent, and StepDisco raises it in the first frame if the saved party
// is on and the music is not muted.
void shopmanager::StartEvents() {
    SetBoomFlags(true, false, false);
    SetVolume("disco", kMutedDecibels);
    for (const auto& indicator : x) {
        Show(indicator, false);
    }
    Show(discoCNV, ee == 1);
}

void shopmanager::SetVolume(const char* name, float decibels) const {
    engine::Mixer().SetFloat(name, decibels);
}

void shopmanager::SetBoomFlags(bool st, bool open, bool close) {
    SetFlags(boomAnimator.get(), {{"st", st}, {"open", open}, {"close", close}});
}

// States 1 (off) and 2 (on) are applied once when entered; 0 keeps what was applied last.
void shopmanager::StepChristmas() {
    if (xmasindex == 1) {
        xmasActive = false;
        Show(snow, false);
        // ApplyChristmas restarts the music and asks for a save, so it must run on entering the
        // state and not in each frame.
        if (!xplay) {
            ApplyChristmas(false);
            xplay = true;
            xxplay = false;
        }
    } else if (xmasindex == 2) {
        xmasActive = true;
        if (windEffect && !windEffect->IsPlaying()) {
            windEffect->Play();
        }
        Show(snow, true);
        if (!xxplay) {
            ApplyChristmas(true);
            xxplay = true;
            xplay = false;
        }
    }
}

void shopmanager::ApplyChristmas(bool on) {
    const std::string word = AppLanguage::GetLanguageKeyString(on ? "s2 on" : "s2 off");
    for (const auto& label : onOrOff) {
        if (engine::Label* live = label.get()) {
            live->text = word;
        }
    }
    DynamicMusicChanger::xmas = on;
    if (!on && windEffect) {
        windEffect->Stop();
    }
    // Picks the pair of tracks: off uses clips 0 and 1, on uses clips 2 and 3, one for each source
    // in bgmusic.
    const std::size_t first = on ? 2 : 0;
    for (std::size_t k = 0; k < bgmusic.size(); ++k) {
        if (const auto& source = bgmusic[k]) {
            source->SetClip(xmastracks[first + k]);
            source->Play();
        }
    }
    state::AskSeason2Save();
}

void shopmanager::CountKatanaLevelChange() {
    if (katanaLevel != oldkatanaLevel) {
        // A wait of 35 seconds becomes 25. The first katana goes from a wait of 0, which means no
        // offer, to -10, so its offer comes in the same frame, and the next wait is then drawn
        // from the new level's bounds.
        katanaEvent -= kKatanaLevelCut;
        playedKatanaSound = false;
        oldkatanaLevel = katanaLevel;
    }
}

void shopmanager::StepBoomWin() {
    if (!exploded) {
        played = false;
        return;
    }
    // exploded stays true for the whole display, so the payment, burst and routine run in its
    // first frame only, while the animator flags and text below are set again each frame.
    if (!played) {
        Show(winDisplay, true);
        if (engine::ParticleSystem* burst = glimboExplosion.get()) {
            burst->Emit(kExplosionShards);
        }
        // Makes the value differ from boomLevel, so StepBoomParameters draws the next wait, goal
        // and prize later in this frame. At level 3 it drops to 2 and is set back to 3 there.
        --prevboomlevel;
        PlaySound("boom");
        // Copied before that redraw replaces maxboomPrize, because the label shows this amount for
        // several seconds more.
        paidPrize = maxboomPrize;
        AddCapped(gamemangerscript::glimboClicks, paidPrize);
        state::AskSeason2Save();
        StartRoutine(resetGlimbo());
        played = true;
    }
    SetFlags(winAnimator.get(), {{"wintext", true}});
    if (engine::Label* label = winText.get()) {
        label->text = "+" + std::to_string(paidPrize);
    }
    SetFlags(boomAnimator.get(), {{"close", true}, {"open", false}});
}

// The glimbo comes back with the display's end, so the scene is never left without it.
engine::Routine shopmanager::resetGlimbo() {
    co_await engine::WaitSeconds(kWinDisplaySeconds);
    Show(winDisplay, false);
    SetFlags(winAnimator.get(), {{"wintext", false}});
    Show(glimbo, true);
    // Ends the win: StepBoomWin then clears played, ready for the next one, and automatic taps
    // count again.
    exploded = false;
}

void shopmanager::StepKatanaButton() {
    if (katanaLevel >= 1 && katanaLevel <= kMaxLevel) {
        Show(katanaObject, true);
        // The timer stands still at level 0, so time spent without a katana does not count towards
        // an offer.
        katanaTimer += FrameTime();
    }
}

void shopmanager::StepKatanaParameters() {
    if (katanaLevel == 0) {
        // UseKatana reads the duration at this level too, so it needs a value although no katana
        // is owned.
        maxDuration = kKatanaLevel0Duration;
        return;
    }
    const season2levels::KatanaTimes times = season2levels::Katana(katanaLevel);
    // The bounds are taken over only when the duration differs, so a level with the same duration
    // as the one before would keep the old bounds. Level 8 is copied regardless.
    if (maxDuration != times.maxDuration || katanaLevel == 8) {
        maxDuration = times.maxDuration;
        minSpeed = times.minSpeed;
        maxSpeed = times.maxSpeed;
    }
}

void shopmanager::DrawKatanaWait() {
    katanaEvent = engine::Random::Range(minSpeed, maxSpeed);
}

void shopmanager::StepKatanaOffer() {
    // The first draw waits until here, after StepKatanaParameters has set the bounds for the
    // loaded level.
    if (!setktn) {
        DrawKatanaWait();
        setktn = true;
    }
    if (katanaEvent != 0 && katanaTimer >= katanaEvent) {
        Show(katanaObject, true);
        SetFlags(ktn.get(), {{"katanaTime", true}, {"idle", false}});
        // CountKatanaLevelChange clears this flag, so the sound marks the first offer after a
        // level change and later offers at that level are silent.
        if (!playedKatanaSound) {
            PlaySound("katana");
            playedKatanaSound = true;
        }
        DrawKatanaWait();
        // Zeroed together with the new draw; otherwise the old time would count towards the next
        // wait.
        katanaTimer = 0;
    }
}

void shopmanager::UseKatana() {
    SetFlags(ktn.get(), {{"idle", true}, {"katanaTime", false}});
    katanaEventActive = true;
    if (swipeScript3::instance) {
        swipeScript3::instance->KatanaEventActive();
    }
    // A use during running katana time starts no second sequence, whose earlier partner would
    // otherwise end katana time while the later one was still waiting.
    if (!instantOnce) {
        if (katanaTimeEvent) {
            // The dark look lasts as long as katana time.
            engine::Destroy(
                &engine::Instantiate(katanaTimeEvent, Required(gameCanvas, "gameCanvas")),
                maxDuration);
        }
        StartRoutine(KatanaSequence());
        instantOnce = true;
    }
    Show(katanaObject, false);
}

// The wait takes maxDuration as it is at the start, so a level bought meanwhile changes the next
// katana time, not this one.
engine::Routine shopmanager::KatanaSequence() {
    co_await engine::WaitSeconds(maxDuration);
    SetFlags(ktn.get(), {{"katanaTime", false}, {"idle", true}});
    katanaEventActive = false;
    if (swipeScript3::instance) {
        swipeScript3::instance->KatanaEventUnactive();
    }
    instantOnce = false;
}

void shopmanager::StepAutoClicker() {
    // A level without a speed of its own leaves the last one in force.
    if (const auto speed = season2levels::AutoSpeed(autoLevel)) {
        autoSpeed = *speed;
    }
    if (!autoclicker) {
        return;
    }
    autoTimer += FrameTime();
    // At most one tap a frame, and the time left over is dropped: with a speed of 1 and frames of
    // 0.3 seconds the tap comes at 1.2.
    if (autoTimer > autoSpeed) {
        // A won boom's display is up: its taps would count for nothing.
        if (!exploded) {
            if (gamemangerscript* manager = gamemangerscript::Instance()) {
                manager->ClickGlimbo();
            }
        }
        // Also reset while a win is on display, so withheld taps do not pile up and come out
        // afterwards.
        autoTimer = 0;
    }
}

void shopmanager::StepMute() {
    // The counter is the state: one press gives 1, which is muted again in each frame; the next
    // gives 2, which restores the volume once and returns to 0.
    if (i == 1) {
        Show(x[0], true);
        SetVolume("bgmusic", kMutedDecibels);
    } else if (i > 1) {
        Show(x[0], false);
        SetVolume("bgmusic", 0);
        i = 0;
    }
    if (f == 1) {
        Show(x[1], true);
        SetVolume("fxs", kMutedDecibels);
        engine::Log::Info("audio muted");
    } else if (f > 1) {
        Show(x[1], false);
        SetVolume("fxs", 0);
        f = 0;
    }
}

void shopmanager::audioONOFF() {
    ++i;
}

void shopmanager::FXsONOFF() {
    ++f;
}

void shopmanager::enableXmas() {
    // From 0 the first press gives 1, off, and the second gives 2, on; a third returns to 0, which
    // leaves the look and music as they are.
    xmasindex = xmasindex == 2 ? 0 : xmasindex + 1;
    state::AskSeason2Save();
}

// Music muted: the party leaves the volumes alone.
void shopmanager::StepDisco() {
    // Returning here also pauses the spin and the random sounds, and a press that ends the party
    // takes effect once the music is unmuted.
    if (i == 1) {
        return;
    }
    engine::GameObject* spun = glimbo.get();
    if (ee == 1) {
        if (!playrsound) {
            // The difference may be negative, which plays the sound in this very frame: 6 less 8
            // is -2. With 40 less 7 it comes after 33 seconds.
            random = float(engine::Random::Effects().Range(4, 60) -
                           engine::Random::Effects().Range(5, 10));
            playrsound = true;
        }
        randomSoundTimer += FrameTime();
        if (randomSoundTimer > random) {
            PlayMonkey();
            randomSoundTimer = 0;
            playrsound = false;
        }
        r += rSpeed * FrameTime();
        if (spun) {
            spun->rect().rotation = r;
        }
        // Set again each frame, since StepMute, which runs earlier, raises this channel when the
        // music is unmuted during a party.
        SetVolume("bgmusic", kMutedDecibels);
        SetVolume("disco", 0);
        Show(discoCNV, true);
    } else if (ee > 1) {
        SetVolume("bgmusic", 0);
        SetVolume("disco", kMutedDecibels);
        // Values above 1 last until this branch has run; the save then records the party as off.
        ee = 0;
        state::AskSeason2Save();
    } else {
        // r keeps its angle, so the next party goes on turning from where this one stopped.
        if (spun) {
            spun->rect().rotation = 0;
        }
        Show(discoCNV, false);
        SetVolume("bgmusic", 0);
        SetVolume("disco", kMutedDecibels);
    }
}

void shopmanager::StepBoomParameters() {
    // Holds after a purchase, a load that changes the level, or a win, which lowers prevboomlevel
    // on purpose.
    if (boomLevel == prevboomlevel) {
        return;
    }
    // Up to level 3 the wait is drawn from 80 to 150 and the goal from 100 to 145; above that from
    // 80 to 180 and from 95 to 150.
    const bool early = boomLevel <= 3;
    boomEvent = float(engine::Random::Range(80, early ? 150 : 180));
    boomClicksNeeded = engine::Random::Range(early ? 100 : 95, early ? 145 : 150);
    engine::Log::Info("boomevent: " + std::to_string(int(boomEvent)) +
                      "boomclicksneeded: " + std::to_string(boomClicksNeeded));
    if (const auto base = season2levels::BoomPrizeBase(boomLevel)) {
        // The draw spans 5'000 above the level's base: a base of 20'000 gives a prize between
        // 20'000 and 25'000. A level without a base keeps the former prize.
        maxboomPrize = engine::Random::Range(*base, *base + 5'000);
        boomBoughtMax = boomLevel == kMaxLevel || boomBoughtMax;
    }
    if (engine::Slider* slider = boomSlider.get()) {
        slider->maxValue = float(boomClicksNeeded) - 1.5f;
    }
    // Closes the redraw; without it new values would be drawn every frame.
    prevboomlevel = boomLevel;
}

void shopmanager::StepBoomEvent() {
    if (boomLevel == 0) {
        SetFlags(boomAnimator.get(), {{"close", true}});
        return;
    }
    boomTimer += FrameTime();
    // Clearing the count and ev here readies the next event, whether the last one was won or lost.
    if (boomTimer <= boomEvent) {
        boomClicksAsec = 0;
        ev = false;
        return;
    }
    if (!ev) {
        PlaySound("boom_event");
        ev = true;
    }
    SetBoomFlags(false, true, false);
    if (engine::Slider* slider = boomSlider.get()) {
        // Capped at 1 so that a long frame lands on the count instead of overshooting: 0.5 seconds
        // would give 1.6. With 0.02 seconds, a count of 50 and a slider at 10, the bar moves by
        // 0.064 of 40, about 2.6.
        const float catchUp = std::min(1.0f, kSliderCatchUp * FrameTime());
        slider->SetValue(slider->value() + (float(boomClicksAsec) - slider->value()) * catchUp);
    }
    // A tap is a press and a release, so it counts twice.
    boomClicksAsec +=
        int(engine::Input::GetMouseButtonDown()) + int(engine::Input::GetMouseButtonUp());
    // Tested before the time limit, so a goal reached in the last frame still wins. A goal of 100
    // takes 50 full taps.
    if (boomClicksAsec >= boomClicksNeeded) {
        SetBoomFlags(false, false, true);
        EndBoom("you win");
        // Payment and display are left to StepBoomWin in the next frame.
        exploded = true;
        Show(glimbo, false);
        boomTimer = 0;
    } else if (boomTimer > boomEvent + kBoomLostAfter) {
        // A loss leaves prevboomlevel alone, so the next event keeps the same wait, goal and
        // prize.
        SetFlags(boomAnimator.get(), {{"close", true}, {"open", false}});
        EndBoom("you lost");
        boomTimer = 0;
    }
}

// Only logs; resetting the timer and setting exploded are up to the caller.
void shopmanager::EndBoom(const char* outcome) {
    engine::Log::Info("boom ended" + std::to_string(boomClicksAsec) +
                      "clicksneeded: " + std::to_string(boomClicksNeeded) + outcome);
}

void shopmanager::StepPower() {
    const season2levels::PowerRow row = season2levels::Power(powerLevel);
    powerAmount = row.powerAmount;
    powerCapacity = row.powerCapacity;
    powertimer = row.powertimer;
    pwManager::cloudspeed = row.cloudspeed;
    // Once set, the flag stays set; the same pattern serves the bank, the planes and the boom.
    powerBoughtMax = powerLevel >= kMaxLevel || powerBoughtMax;
    Show(powerObject, powerLevel > 0);
}

void shopmanager::StepBank() {
    const season2levels::BankRow row = season2levels::Bank(bankLevel);
    wheelappearAt = row.wheelappearAt;
    // A row without an amount leaves the last one in force.
    if (row.wheelwinAmount) {
        wheelwinAmount = *row.wheelwinAmount;
    }
    bankBoughtMax = bankLevel >= kMaxLevel || bankBoughtMax;
}

void shopmanager::StepWheel() {
    if (developerKeys && engine::Input::GetKeyDown("w")) {
        // The frame time added next puts the timer at or past the limit, so the offer appears in
        // this same frame.
        wheelTimer = float(wheelappearAt);
    }
    wheelTimer += FrameTime();
    Show(bankObject, wheelTimer >= float(wheelappearAt));
}

void shopmanager::StepPlanes() {
    if (planeLevel != prevplaneLevel) {
        if (planeLevel == 0) {
            // A wait far beyond any session. The timer also stands still at level 0, so no plane
            // can come before the first purchase.
            planeEvent = engine::Random::Range(1e12f, 1e14f);
            planeCash = 0;
        } else {
            const season2levels::PlaneRow row = season2levels::Plane(planeLevel);
            planeEvent = float(engine::Random::Range(row.eventFrom, row.eventTo));
            // Drawn on a change of level only, so the planes of one level share the same interval
            // and cash.
            planeCash = engine::Random::Range(row.cashFrom, row.cashTo);
            planeBoughtMax = planeLevel >= kMaxLevel || planeBoughtMax;
        }
        prevplaneLevel = planeLevel;
    }
    if (planeLevel > 0) {
        planeTimer += FrameTime();
    }
    // Without a template or positions the timer simply runs on, and a plane starts as soon as both
    // are there. The test for positions also keeps the draw below from indexing an empty list.
    if (planeTimer > planeEvent && planeObject && !planeposes.empty()) {
        engine::GameObject& plane =
            engine::Instantiate(planeObject, Required(gameCanvas, "gameCanvas"));
        const int at = engine::Random::Effects().Range(0, int(planeposes.size()));
        plane.rect().anchoredPosition = planeposes[std::size_t(at)];
        engine::Destroy(&plane, kPlaneSeconds);
        planeTimer = 0;
    }
}

}  // namespace game
