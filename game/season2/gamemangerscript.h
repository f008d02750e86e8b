/*
 * Declares the controller object that other season-2 code reaches through engine::Singleton. Its
 * balance, animation flag and free-claim flag are static references into the shared run state, so
 * they can be read or changed without an instance. The remaining fields belong to the object and
 * start from the defaults given here.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "game/state/RunState.h"

namespace engine {
class Label;
}

namespace game {

// This declaration is enough to hold the Ref below; a source that uses the panel's members has to
// include the header that defines the class.
class whenTheStoreIsClicked;

// The season-2 main scene's controller: the big glimbo's tap, its popups, the balance
// label, the thank-you and rating buttons, the graphics toggle and the ways to the other
// season-2 scenes.
class gamemangerscript : public engine::Singleton<gamemangerscript> {
  public:
    // An alias, not a copy: a write here changes the run state at once. parachutePakkage::claimObj
    // pays into it by this name, and pwManager::claimpower adds to the same integer directly.
    static inline std::int32_t& glimboClicks = state::run.season2.glimbos;
    // This flag sits in season2Statics, outside the season2 record that savemoney copies for a
    // save; the balance and freeClaim are inside that record.
    static inline bool& playAnimation = state::run.season2Statics.playAnimation;
    static inline bool& freeClaim = state::run.season2.freeClaim;

    std::int32_t aaaa = 1;
    std::int32_t amountadd = 1;
    std::int32_t multypl = 1;

    int aa = 0;
    bool spawnOnClickGlimbos = true;
    engine::Template clickAmount;
    engine::Ref<engine::GameObject> canv;
    engine::Vec2 center;
    engine::Vec2 area;

    float savetimer = 0;
    bool start = false;
    float timer = 0;
    int graphCount = 0;
    bool highGraph = true;
    bool lowGraph = false;
    bool loading = false;
    bool wheel = false;
    std::string sceneString;
    int ab = 0;

    engine::Ref<engine::Label> amount;
    engine::Ref<engine::Label> graphText;
    engine::Ref<engine::GameObject> thanks;
    engine::Template rewardScreen;
    engine::Ref<engine::GameObject> gcanv;
    engine::Ref<engine::GameObject> informationpanel;
    engine::Ref<engine::GameObject> animationObj;
    engine::Ref<whenTheStoreIsClicked> sidePanel;

    void Start() override;
    void Update() override;

    void ClickGlimbo();
    void thank();
    void RateApp();
    void Credits();
    void Graphics();
    void openboomwheel();
    void openPower();
    void Openstocks();
    void openInformationPanel();
    void closeInformationPanel();
    void playPopSound();

  private:
    void SpawnPopup();
    void SubmitScores();
    void ShowThanks();
    void ShowGraphics();
    void CloseLastOpened();
    void LoadOnce(const std::string& scene);
};

}  // namespace game
