/*
 * Buying a building takes its price from the balance and sets its owned flag; LateUpdate then
 * redraws the village from those flags each frame and enables the prestige button once all four
 * are owned. Confirming with yes sets `setYes`, after which each LateUpdate resets village and
 * shop and sweeps the filters, until at 4 seconds the prestige rises by one and the next scene
 * loads.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/state/RunState.h"

namespace game {

// The village: four buildings bought with glimbos, and the prestige they unlock, which
// starts the village and the shop over for a higher multiplier on every tap.
class farm : public engine::Component {
  public:
    static constexpr int kBuildings = 4;  // farm, house, flat, island
    // Added to every price for each prestige step, one step a frame: a rise of three adds 6000
    // over three frames, short of any cap.
    static constexpr std::int32_t kPriceStep = 2000;
    static constexpr float kEndingSeconds = 4;

    // These are references into the run state, so a write here changes the run itself and outlives
    // the component.
    static inline bool& bHouse = state::run.season2.bHouse;
    static inline bool& bFarm = state::run.season2.bFarm;
    static inline bool& bFlat = state::run.season2.bFlat;
    static inline bool& bIsland = state::run.season2.bIsland;
    static inline std::int32_t& housePrice = state::run.season2.housePrice;
    static inline std::int32_t& farmPrice = state::run.season2.farmPrice;
    static inline std::int32_t& flatPrice = state::run.season2.flatPrice;
    static inline std::int32_t& IslandPrice = state::run.season2.IslandPrice;
    // The prestige level the prices already account for; it moves towards the real one.
    static inline std::int32_t& prevLevel = state::run.season2.prevLevel;

    // Each in the order farm, house, flat, island.
    std::array<engine::Ref<engine::GameObject>, kBuildings> buildings;
    std::array<engine::Ref<engine::GameObject>, kBuildings> hammer;
    std::array<engine::Ref<engine::Label>, kBuildings> prices;
    std::array<std::shared_ptr<engine::AudioSource>, kBuildings> sources;
    engine::Ref<engine::Button> prestigeButton;
    engine::Ref<engine::Label> glimbos;
    engine::Ref<engine::GameObject> prpanel;
    engine::Ref<engine::GameObject> dummyscreen;
    engine::Ref<engine::GameObject> endingScreen;
    std::shared_ptr<engine::AudioSource> main, levelup, olevelup, chaching, x;
    std::vector<std::shared_ptr<engine::AudioSource>> monkey;
    // Not freed by this class, and checked for null before each use.
    engine::AudioMixer* audioMixer = nullptr;

    std::array<bool, kBuildings> bought{};  // p1 to p4: bought during this visit
    bool setYes = false;
    float timer = 0;
    // Keeps the prestige from rising again in the frames between the load request and the scene
    // change.
    bool load = false;
    float highps = 10;
    float lowps = 22000;

    void Bfarm() { Buy(0); }
    void Bhouse() { Buy(1); }
    void Bflat() { Buy(2); }
    void Bisland() { Buy(3); }
    void prestigeIt();
    void yes();
    void no();

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    static bool& Owned(int building);
    static std::int32_t& Price(int building);

  private:
    void Buy(int building);
    void RaisePrices();
    void ShowVillage();
    void DuckMusic();
    void PlayEnding();

    // The mixer's values as Start found them, which OnDestroy puts back after the sweep.
    float openHighpass_ = 10;
    float openLowpass_ = 22000;
};

}  // namespace game
