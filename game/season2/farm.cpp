#include "game/season2/farm.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/season2/Season2Counters.h"

namespace game {
namespace {

constexpr float kBuildVolume = 0.5f;
constexpr float kDuckedMusic = 0.001f;
constexpr float kEndHighpass = 20;
constexpr float kEndLowpass = 20000;
constexpr float kSweepRate = 0.1f;
constexpr float kRiseSeconds = 0.5f;

// The shop as a new game has it; the balance, disco, Christmas and the daily reward stay.
void ResetShop(Season2Save& s) {
    const Season2Save fresh;
    s.autoCosting = fresh.autoCosting;
    s.levelAuto = 0;
    s.katanaCost = fresh.katanaCost;
    s.katanaLevel = 0;
    s.costDouble = fresh.costDouble;
    s.doubleLevel = 0;
    s.planeCost = fresh.planeCost;
    s.planeLevel = 0;
    s.powerCost = fresh.powerCost;
    s.powerLevel = 0;
    s.bankCost = fresh.bankCost;
    s.bankLevel = 0;
    s.boomCost = fresh.boomCost;
    s.boomLevel = 0;
    s.autoBought = s.doubleBought = s.boomBought = false;
    s.powerBought = s.bankBought = s.planeBought = false;
}

float Toward(float from, float to, float fraction) {
    return from + (to - from) * std::min(1.0f, fraction);
}

}  // namespace

bool& farm::Owned(int building) {
    bool* const owned[kBuildings] = {&bFarm, &bHouse, &bFlat, &bIsland};
    return *owned[building];
}

std::int32_t& farm::Price(int building) {
    std::int32_t* const price[kBuildings] = {&farmPrice, &housePrice, &flatPrice, &IslandPrice};
    return *price[building];
}

void farm::Start() {
    if (audioMixer) {
        audioMixer->GetFloat("highpass", highps);
        audioMixer->GetFloat("lowpass", lowps);
        openHighpass_ = highps;
        openLowpass_ = lowps;
    } else {
        engine::Log::Error("farm: no audio mixer wired");
    }
}

// The sweep belongs to the ending: the next scene sounds as the village first did.
void farm::OnDestroy() {
    if (audioMixer) {
        audioMixer->SetFloat("highpass", openHighpass_);
        audioMixer->SetFloat("lowpass", openLowpass_);
    }
}

void farm::Buy(int building) {
    std::int32_t& balance = state::run.season2.glimbos;
    if (balance < Price(building)) {
        engine::Play(x);
        return;
    }
    if (bought[building]) {
        return;
    }
    for (int i = 0; i < kBuildings; ++i) {
        if (sources[i]) {
            sources[i]->SetVolume(i == building ? kBuildVolume : 0);
        }
    }
    engine::Play(sources[building]);
    engine::SetActive(buildings[building], true);
    if (buildings[building]) {  // it goes up with its sound
        engine::RectTransform& rect = buildings[building]->rect();
        rect.localScale = {1, 0.1f};
        engine::Tween::Scale(rect, {1, 1}, kRiseSeconds, engine::Ease::OutBack);
    }
    engine::SetActive(hammer[building], false);
    Owned(building) = true;
    AddCapped(balance, -std::int64_t{Price(building)});
    engine::Play(chaching);
    if (!monkey.empty()) {
        engine::Play(monkey[engine::Random::Effects().Range(0, int(monkey.size()))]);
    }
    state::AskSeason2Save();
    bought[building] = true;
}

void farm::prestigeIt() {
    engine::Play(olevelup);
    engine::SetActive(prpanel, true);
}

void farm::no() {
    engine::SetActive(prpanel, false);
}

void farm::yes() {
    engine::Play(levelup);
    setYes = true;
    engine::SetActive(prpanel, false);
    engine::SetActive(dummyscreen, true);
}

// Esc answers the confirmation with no, as the panel's own button does.
void farm::Update() {
    if (engine::Input::GetKeyDown("escape") && prpanel && prpanel->activeSelf()) {
        no();
    }
}

void farm::LateUpdate() {
    RaisePrices();
    ShowVillage();
    DuckMusic();
    if (setYes) {
        PlayEnding();
    }
}

// One prestige step a frame, so a rise of several steps shows its prices climbing.
void farm::RaisePrices() {
    const std::int32_t prestige = state::run.season2.prestige;
    if (prevLevel == prestige) {
        return;
    }
    prevLevel += prevLevel < prestige ? 1 : -1;
    for (int i = 0; i < kBuildings; ++i) {
        AddCapped(Price(i), kPriceStep);
    }
    state::AskSeason2Save();
}

void farm::ShowVillage() {
    bool allOwned = true;
    for (int i = 0; i < kBuildings; ++i) {
        engine::SetActive(buildings[i], Owned(i));
        if (Owned(i)) {
            engine::SetActive(hammer[i], false);
        }
        allOwned = allOwned && Owned(i);
        if (prices[i]) {
            prices[i]->text = std::to_string(Price(i));
        }
    }
    if (prestigeButton) {
        prestigeButton->interactable = allOwned;
    }
    if (glimbos) {
        glimbos->text = "GLIMBOS: " + std::to_string(state::run.season2.glimbos);
    }
}

// The music steps aside while a building goes up, then comes back.
void farm::DuckMusic() {
    if (!main) {
        return;
    }
    const bool building = std::any_of(sources.begin(), sources.end(), [](const auto& source) {
        return source && source->IsPlaying();
    });
    main->SetVolume(building ? kDuckedMusic : Toward(main->Volume(), 1, engine::Time::deltaTime()));
}

// The village and the shop start over under a sweep of the mixer's filters; after the
// ending the prestige rises and the player is back in the main scene.
void farm::PlayEnding() {
    for (int i = 0; i < kBuildings; ++i) {
        Owned(i) = false;
    }
    ResetShop(state::run.season2);
    state::AskSeason2Save();
    const float fraction = kSweepRate * engine::Time::deltaTime();
    highps = Toward(highps, kEndHighpass, fraction);
    lowps = Toward(lowps, kEndLowpass, fraction);
    if (audioMixer) {
        audioMixer->SetFloat("highpass", highps);
        audioMixer->SetFloat("lowpass", lowps);
    }
    engine::SetActive(endingScreen, true);
    timer += engine::Time::deltaTime();
    if (timer >= kEndingSeconds && !load) {
        load = true;
        AddCapped(state::run.season2.prestige, 1);
        state::AskSeason2Save();
        engine::SceneManager::LoadSceneAsync("ses2backup");
    }
}

}  // namespace game
