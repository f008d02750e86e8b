/*
 * Runs the season-2 tapping scene: taps, timed score submission, the thanks panel, the graphics
 * choice and the buttons to other scenes. A tap gathers its factors, adds their value to the
 * balance and asks for a save. Several handlers only set a flag or counter that Update acts on:
 * thank raises `start` for ShowThanks, and Graphics bumps the count that ShowGraphics turns into a
 * setting. Scene buttons with a latch set it from the load's result, so a scene that is not there
 * leaves the button usable.
 */
#include "game/season2/gamemangerscript.h"

#include "engine/core/Input.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "game/audio/AudioInstancer.h"
#include "game/lang/AppLanguage.h"
#include "game/season2/ClaimFreeGlimbos.h"
#include "game/season2/Season2Counters.h"
#include "game/season2/Season2Scenes.h"
#include "game/season2/animatedGlimbo.h"
#include "game/season2/playSlider.h"
#include "game/season2/prestigeReader.h"
#include "game/season2/whenTheStoreIsClicked.h"
#include "game/services/ManagerScript.h"
#include "game/services/UIScript.h"

namespace game {
namespace {

constexpr float kScoreSeconds = 60;
constexpr float kThanksSeconds = 3;
constexpr int kTapsPerPopup = 3;

void Play(std::string_view sound) {
    if (AudioInstancer* audio = AudioInstancer::Instance()) {
        audio->PlayAudioString(sound, true, 1);
    }
}

}  // namespace

void gamemangerscript::Start() {
    if (engine::GameObject* intro = animationObj.get()) {
        // The intro shows only if `playAnimation` is still false; setting it afterwards hides the
        // intro from any later Start that finds it true.
        intro->SetActive(!playAnimation);
    }
    playAnimation = true;
    if (engine::GameObject* thanksPanel = thanks.get()) {
        thanksPanel->SetActive(false);
    }
}

void gamemangerscript::Update() {
    savetimer += engine::Time::deltaTime();
    if (savetimer > kScoreSeconds) {
        SubmitScores();
        // Restarted even when there is no ManagerScript to take the scores, so the next attempt
        // comes a full minute later.
        savetimer = 0;
    }
    // Uses the flags ShowGraphics left in the previous frame: popups appear on high graphics and
    // stop on low.
    spawnOnClickGlimbos = highGraph || !lowGraph;
    if (state::run.season2.doubleBought) {
        multypl = DoubleMultiplier(state::run.season2.doubleLevel, multypl);
    }
    if (engine::Label* label = Required(amount, "amount")) {
        label->text = std::to_string(glimboClicks) + "                      " +
                      AppLanguage::GetLanguageKeyString("s2 glimbos word");
    }
    if (glimboClicks < 0) {
        glimboClicks = 0;
        state::AskSeason2Save();
    }
    ShowThanks();
    ShowGraphics();
    if (engine::Input::GetKeyDown("escape")) {
        CloseLastOpened();
    }
}

// The information panel opens from the side panel, so it is the one on top.
void gamemangerscript::CloseLastOpened() {
    if (informationpanel && informationpanel->activeSelf()) {
        // Goes through the method rather than hiding the panel directly, so the download page
        // closes with it. One press closes one panel.
        closeInformationPanel();
    } else if (sidePanel && sidePanel->IsOpen()) {
        sidePanel->Close();
    }
}

void gamemangerscript::ClickGlimbo() {
    if (animatedGlimbo* glimbo = animatedGlimbo::instance()) {
        glimbo->PlayAnimation();
    }
    Play("tap");
    const TapFactors factors{.aaaa = aaaa,
                             .amountadd = amountadd,
                             .multypl = multypl,
                             .doubleBought = state::run.season2.doubleBought,
                             .boost = playSlider::levelup,
                             .prestige = prestigeReader::prestige};
    // Added through the capped helper, as a plain addition could overflow with large factors.
    AddCapped(glimboClicks, TapValue(factors));
    // With a limit of 3 the fourth tap spawns a popup: the count runs 1, 2, 3, 4 and returns to 0.
    // On low graphics it keeps growing, so the first tap after switching to high spawns one at
    // once.
    if (++aa > kTapsPerPopup && spawnOnClickGlimbos) {
        SpawnPopup();
        aa = 0;
    }
    state::AskSeason2Save();
}

// Popups rise from a random place along the top of the tap area.
void gamemangerscript::SpawnPopup() {
    if (!clickAmount) {
        return;
    }
    engine::GameObject& popup = engine::Instantiate(clickAmount, Required(canv, "canv"));
    // With an area 120 wide the offset lies between -100 and 100 around the centre. The effects
    // stream keeps this cosmetic choice apart from other random draws.
    const float offset = engine::Random::Effects().Range(-area.x / 1.2f, area.x / 1.2f);
    popup.rect().anchoredPosition = {center.x + offset, center.y - area.y / 2};
}

void gamemangerscript::SubmitScores() {
    if (ManagerScript* scores = ManagerScript::Instance()) {
        scores->savescore();
        scores->savePrestige();
    }
}

void gamemangerscript::ShowThanks() {
    engine::GameObject* panel = thanks.get();
    if (!start) {
        // Hides a panel that is still active although no thanks is running.
        if (panel && panel->activeSelf()) {
            panel->SetActive(false);
        }
        return;
    }
    timer += engine::Time::deltaTime();
    if (panel) {
        panel->SetActive(timer <= kThanksSeconds);
    }
    if (timer > kThanksSeconds) {
        // Both are reset together so that the next thank() gets its full 3 seconds. A press while
        // the panel is up does not extend it, since thank() leaves the timer alone.
        start = false;
        timer = 0;
    }
}

void gamemangerscript::ShowGraphics() {
    // Graphics() only counts upward, so the wrap happens here: 0 is high, 1 is low, and 2 becomes
    // 0 again.
    if (graphCount > 1) {
        graphCount = 0;
    }
    highGraph = graphCount == 0;
    lowGraph = graphCount == 1;
    if (engine::Label* label = graphText.get()) {
        label->text =
            AppLanguage::GetLanguageKeyString(highGraph ? "s2graphicshigh" : "s2graphicslow");
    }
}

void gamemangerscript::thank() {
    if (UIScript* ui = UIScript::Instance()) {
        ui->devsp();
    }
    start = true;
}

// The reward comes once a player; the store page opens every time.
void gamemangerscript::RateApp() {
    if (!freeClaim && rewardScreen) {
        engine::Instantiate(rewardScreen, Required(gcanv, "gcanv"));
        // Set only when the reward screen was really created, so a missing template does not use
        // up the claim.
        freeClaim = true;
    }
    state::AskSeason2Save();
    engine::Platform::OpenURL(engine::Settings::GetString("rateGameUrl"));
}

void gamemangerscript::Credits() {
    ++ab;
    LoadSeason2Scene("credits");
}

void gamemangerscript::Graphics() {
    ++graphCount;
}

void gamemangerscript::openboomwheel() {
    if (!wheel) {
        state::run.season2Statics.wheelTimer = 0;
        // Stays false if the scene is missing, so the button can be tried again; once a load has
        // begun, further presses do nothing.
        wheel = LoadSeason2Scene("spinwheel");
    }
}

void gamemangerscript::openPower() {
    LoadOnce("Factory");
}

void gamemangerscript::Openstocks() {
    LoadOnce("Stocks");
}

void gamemangerscript::LoadOnce(const std::string& scene) {
    // Factory and Stocks share this latch: whichever starts loading first blocks the other, while
    // a failed request leaves both open.
    if (!loading) {
        sceneString = scene;
        loading = LoadSeason2Scene(scene);
    }
}

void gamemangerscript::openInformationPanel() {
    if (engine::GameObject* panel = Required(informationpanel, "informationpanel")) {
        panel->SetActive(true);
    }
    // The download page follows the panel, so open and close the panel through this pair of
    // methods.
    if (ClaimFreeGlimbos* downloads = ClaimFreeGlimbos::Instance()) {
        downloads->OpenDownloadPage();
    }
}

void gamemangerscript::closeInformationPanel() {
    if (engine::GameObject* panel = Required(informationpanel, "informationpanel")) {
        panel->SetActive(false);
    }
    if (ClaimFreeGlimbos* downloads = ClaimFreeGlimbos::Instance()) {
        downloads->CloseDownloadScreen();
    }
}

void gamemangerscript::playPopSound() {
    Play("click");
}

}  // namespace game
