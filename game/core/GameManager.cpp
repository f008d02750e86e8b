/*
 * Runs the tap loop on working copies of the counters that VariableReader, the store, keeps for
 * the whole run. Start launches a routine that copies the counters in, opens tapping, dresses the
 * scene and begins the save loop. Each tap adds to the working balance and xp, writes both to the
 * store, and levels up once xp reaches xpNeeded. Any change to a counter has to reach both copies,
 * because some methods here push the working value out and others pull the stored one in. The
 * level has no working copy and is read from the store.
 */
#include "game/core/GameManager.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/audio/AudioInstancer.h"
#include "game/core/AbbrevationUtility.h"
#include "game/core/FloatText.h"
#include "game/core/VariableReader.h"
#include "game/costumes/CostumeMG.h"
#include "game/effects/Bounce2d.h"
#include "game/effects/TappoloParticles.h"
#include "game/lang/AppLanguage.h"
#include "game/rewards/NotificationManager.h"
#include "game/save/SavingSES.h"
#include "game/season2/savemoney.h"
#include "game/services/AchievementManager.h"
#include "game/services/GameServiceIds.h"
#include "game/services/PlayGamesScript.h"
#include "game/shop/ShoppingItem.h"

namespace game {
namespace {

using engine::BigInteger;

VariableReader& Store() {
    return *VariableReader::Instance();
}

void PlayNamed(std::string_view name, bool randomPitch, float volume) {
    if (AudioInstancer* audio = AudioInstancer::Instance()) {
        audio->PlayAudioString(name, randomPitch, volume);
    }
}

}  // namespace

void GameManager::Start() {
    if (!audiomixer) {
        audiomixer = &engine::Mixer();
    }
    StartRoutine(StartSequence());
}

// The counters are copied in before countersLoaded_ is set, because ClickGlimbo tests that flag
// and would otherwise count from the fields' defaults.
engine::Routine GameManager::StartSequence() {
    co_await engine::WaitEndOfFrame();
    ApplyMixerVolumes();
    CheckVars();
    countersLoaded_ = true;
    VariableReader& store = Store();
    if (tapHint) {
        tapHint->SetActive(store.levelReader <= 1 && xp == 0);  // never tapped yet
    }
    engine::Log::Info(std::string("FXS__ ") + (store.fxs ? "True" : "False"));
    TogSeasonHat();
    DressForDecember();
    co_await engine::WaitSeconds(0.1);
    TappoloParticles::enable = store.graphics;
    if (store.loadedGame) {
        engine::Log::Info("<color='purple'>" + store.glimboReader.str() +
                          " Glimbos: " + glimbos.str() + " </color>");
        store.glimboReader = store.GET_tmpAm();
    }
    UpdateUILabels();
    StartRoutine(SaveLoop());
    if (xpSlider) {
        // FillLevelBar sets a fraction from 0 to 1, so the slider's range has to end at 1.
        xpSlider->maxValue = 1;
    }
    FillLevelBar();
    engine::Log::Info("xp_multiplier: " + xp_multiplier.str());
    if (autotapShopItem && autotapShopItem->itemLevel > 1) {
        // The item level is the number of taps per second: level 4 gives a tap every 0.25 s.
        // AutoTap holds the interval at 0.05 s, so levels above 20 tap no faster.
        EnableAutoTap(1.0f / static_cast<float>(autotapShopItem->itemLevel));
    }
}

engine::Routine GameManager::SaveLoop() {
    for (;;) {
        SavingSES::SaveNow();
        TellOfSaveTrouble();
        if (PlayGamesScript* services = PlayGamesScript::Instance()) {
            services->OnAddScoreToLeaderBoard();
        }
        co_await engine::WaitSeconds(5.5);
    }
}

// What went wrong with either save anywhere since the last look, also in a mini-game.
void GameManager::TellOfSaveTrouble() {
    NotificationManager* notifications = NotificationManager::Instance();
    // Leaving before TakeNotices is called keeps the notices with the savers until there is
    // something to show them.
    if (!notifications) {
        return;
    }
    std::vector<std::string> keys;
    if (SavingSES* saver = SavingSES::Instance()) {
        keys = saver->TakeNotices();
    }
    if (savemoney* season2 = savemoney::Instance()) {
        for (std::string& key : season2->TakeNotices()) {
            keys.push_back(std::move(key));
        }
    }
    for (const std::string& key : keys) {
        notifications->ShowNotification("msg", AppLanguage::GetLanguageKeyString(key));
    }
}

// Sets both channels from the stored flags, 0 for on and -99 for off. It needs audiomixer, which
// Start fills in before the sequence runs.
void GameManager::ApplyMixerVolumes() {
    const VariableReader& store = Store();
    audiomixer->SetFloat("bgmusic", store.music ? 0.0f : -99.0f);
    audiomixer->SetFloat("fxs", store.fxs ? 0.0f : -99.0f);
}

// True from 5 to 31 December by the device's local date, so changing the device clock changes the
// answer.
bool GameManager::IsGameRunningInDecemberPeriod() {
    engine::LocalDateTime now = engine::DeviceClock::Now();
    return now.month == 12 && now.day > 4;
}

void GameManager::TogSeasonHat() {
    if (hatObject) {
        hatObject->SetActive(Store().equippedSEShat);
    }
    if (CostumeMG* costume = CostumeMG::Instance()) {
        costume->FitSeasonHat();  // a costume's hat wins
    }
    PlayNamed("equip_hat", false, 1);
    engine::Log::Info("enabling hat");
}

void GameManager::DressForDecember() {
    bool december = IsGameRunningInDecemberPeriod();
    // The December track is the second entry of bgmusics; with fewer than two entries the current
    // music plays on, while the snow still appears.
    if (december && bgmusicSource && bgmusics.size() > 1) {
        bgmusicSource->Stop();
        bgmusicSource->SetClip(bgmusics[1]);
        bgmusicSource->Play();
    } else if (!december) {
        engine::Log::Info("Glimbo x mas");
    }
    if (snow) {
        snow->SetActive(december);
    }
}

void GameManager::ForceSaveGame() {
    SavingSES::SaveNow();
}

void GameManager::MusicToggle() {
    VariableReader& store = Store();
    store.music = !store.music;
    ApplyMixerVolumes();
    Toggled(store.music, "music on", "music off");
}

void GameManager::SoundsToggle() {
    VariableReader& store = Store();
    store.fxs = !store.fxs;
    ApplyMixerVolumes();
    Toggled(store.fxs, "sounds on", "sounds off");
}

void GameManager::GraphicsToggle() {
    VariableReader& store = Store();
    store.graphics = !store.graphics;
    TappoloParticles::enable = store.graphics;
    Toggled(store.graphics, "graphics on", "graphics off");
}

// Shared ending of the three toggles, called after the flag has been flipped. The save happens
// even when there is no NotificationManager to show the message.
void GameManager::Toggled(bool on, const std::string& onKey, const std::string& offKey) {
    if (NotificationManager* notifications = NotificationManager::Instance()) {
        notifications->ShowNotification("msg",
                                        AppLanguage::GetLanguageKeyString(on ? onKey : offKey));
    }
    SavingSES::SaveNow();
}

void GameManager::Setlanguage(const std::string& language) {
    if (AppLanguage* languages = AppLanguage::Instance()) {
        languages->SetLanguage(language);
    }
}

void GameManager::SignIn() {
    PlayGamesScript::retry = false;
    if (PlayGamesScript* services = PlayGamesScript::Instance()) {
        services->LogIn(false);
    }
}

void GameManager::RateGame() {
    engine::Platform::OpenURL(engine::Settings::GetString("rateGameUrl"));
}

void GameManager::MoreGamesClick() {
    engine::Platform::OpenURL(engine::Settings::GetString("moreGamesUrl"));
}

// Counts taps in fixed windows of one second rather than over the last second: a tap doesn't
// restart the timer, and a burst across a window's edge is split between two counts.
void GameManager::Update() {
    clicktimer += engine::Time::deltaTime();
    if (clicktimer >= 1) {
        clicktimer = 0;
        clickCount = 0;
    }
}

// Overwrites the working copy with the store's values, so a working change not yet written to the
// store is lost here. VariableReader::GAME_VarsCheck also calls this after outside changes.
void GameManager::CheckVars() {
    VariableReader& store = Store();
    xp = store.xpReader;
    xpNeeded = store.xpNeedReader;
    glimbos = store.glimboReader;
    multiplier = store.multiplier;
    xp_multiplier = store.xp_multiplier;
}

// Not a plain getter: it writes the working balance to the store before formatting it. Code that
// has changed only the store must update glimbos first, or this call undoes the change.
std::string GameManager::GetGlimbos() {
    Store().glimboReader = glimbos;
    return AbbrevationUtility::AbbreviateNumber(glimbos);
}

// The opposite direction to GetGlimbos: the stored balance replaces the working one. The returned
// reference is to the member itself, so it follows later changes.
const BigInteger& GameManager::SYSTEM_GetGlimbos() {
    glimbos = Store().glimboReader;
    return glimbos;
}

std::string GameManager::GetXP() const {
    return AbbrevationUtility::AbbreviateNumber(xp);
}

void GameManager::DeductGlimbos(const BigInteger& amount) {
    if (amount < 0) {
        return;
    }
    // The balance stops at zero: taking 50 from 30 leaves 0, and the caller isn't told of the
    // shortfall. Negative amounts are ignored above, so a deduction can't add to the balance.
    glimbos = std::max(BigInteger(glimbos - amount), BigInteger(0));
    Store().glimboReader = glimbos;
    UpdateGlimboLabel();
}

// Updates both copies but leaves the label alone; the new balance shows at the next tap or label
// update.
void GameManager::Cjcie21a4(const BigInteger& am) {
    glimbos += am;
    Store().glimboReader = glimbos;
}

void GameManager::UpdateGlimboLabel() {
    engine::SetText(glimbosText, GetGlimbos());
}

void GameManager::ShowLevel() {
    engine::SetText(levelText,
                    AppLanguage::GetLanguageKeyString("level") + ":" + Store().levelReader.str());
    engine::SetText(xpNeedText, "XP: " + AbbrevationUtility::AbbreviateNumber(xpNeeded));
}

void GameManager::UpdateUILabels() {
    engine::SetText(xpText, "XP: " + GetXP());
    ShowLevel();
    engine::SetText(glimbosText, GetGlimbos());
}

// Does nothing for a null target or one without a Bounce2d, so callers pass optional objects
// unchecked.
void GameManager::BounceAndShake(engine::GameObject* target, bool shake) {
    if (!target) {
        return;
    }
    if (auto* bounce = target->GetComponent<Bounce2d>()) {
        if (shake) {
            bounce->ShakeImage(0.1f, 2, 1);
        } else {
            bounce->Bounce();
        }
    }
}

void GameManager::ClickGlimbo(bool autoClicked) {
    if (!countersLoaded_) {
        return;
    }
    VariableReader& store = Store();
    engine::GameObject* label = glimbosText ? &glimbosText->gameObject() : nullptr;
    BounceAndShake(label, false);
    if (tapHint) {
        tapHint->SetActive(false);
    }
    // A tap gives at least 1 glimbo and, further down, at least 1 xp, even if a multiplier is
    // zero.
    const BigInteger gain = std::max(BigInteger(1), multiplier);
    ShowGain(gain, TapPoint(), autoClicked ? 44 : 60);
    glimbos += gain;
    xp += std::max(BigInteger(1), xp_multiplier);
    store.xpReader = xp;
    // GetGlimbos stores the new balance here, whether or not the label exists. Without this call
    // SYSTEM_GetGlimbos below would read the old balance back and the tap's gain would be lost.
    engine::SetText(glimbosText, GetGlimbos());
    engine::SetText(xpText, "XP: " + GetXP());
    BounceAndShake(glimbo.get(), false);
    // The count is tested before it is raised, so the shake starts with the sixth tap in a
    // one-second window.
    if (clickCount >= 5) {
        BounceAndShake(label, true);
        BounceAndShake(glimbo.get(), true);
    }
    ++clickCount;
    store.glimboReader = SYSTEM_GetGlimbos();
    PlayTapSound(autoClicked);
    FillLevelBar();
    // Tested once per tap, so a single tap raises the level by one at most, however much xp it
    // brings.
    if (xp >= xpNeeded) {
        LevelUp();
    }
    if (store.glimboReader >= 1000000) {
        AchievementManager::CheckAndUnlock(GameServiceIds::achievement_glimbo_millionaire());
    }
}

void GameManager::PlayTapSound(bool autoClicked) {
    if (!glimboTapSource) {
        return;
    }
    engine::RandomStream& random = engine::Random::Effects();
    glimboTapSource->SetPitch(random.Range(0.94f, 1.05f));
    // Automatic taps play quieter than the player's own, and the small random pitch change keeps a
    // fast run of taps from sounding identical.
    glimboTapSource->SetVolume(autoClicked ? random.Range(0.55f, 0.7f) : random.Range(0.92f, 1.0f));
    glimboTapSource->Play();
}

void GameManager::FillLevelBar() {
    if (!xpSlider) {
        return;
    }
    float fraction = xp.convert_to<float>() / xpNeeded.convert_to<float>();
    // A zero xpNeeded makes the division infinite or NaN, and std::clamp would let NaN through, so
    // such results show an empty bar. Otherwise 130 of 260 xp gives 0.5.
    xpSlider->SetValue(std::isfinite(fraction) ? std::clamp(fraction, 0.0f, 1.0f) : 0.0f);
}

// Xp beyond the threshold is dropped, not carried into the next level. Level and multiplier are
// raised before the new threshold is computed from them: going from level 1 with multiplier 1
// gives 250 * 2 + 10 * 2 = 520. The save comes last so that it follows all of these changes.
void GameManager::LevelUp() {
    VariableReader& store = Store();
    store.levelReader += 1;
    store.multiplier += 1;
    multiplier = store.multiplier;
    store.xpNeedReader = 250 * store.levelReader + 10 * store.multiplier;
    xpNeeded = store.xpNeedReader;
    xp = 0;
    store.xpReader = 0;
    ShowLevel();
    // The bar starts the new level empty at once, not at the next tap.
    engine::SetText(xpText, "XP: " + GetXP());
    FillLevelBar();
    CheerLevel();
    SavingSES::SaveNow();
}

// The burst and the sound don't depend on the banner, so they play even when the banner or its
// text is absent.
void GameManager::CheerLevel() {
    if (levelUpBurst) {
        levelUpBurst->Emit(60);
    }
    PlayNamed("special", false, 1);
    if (!levelUpCheer || !levelUpText) {
        return;
    }
    std::string cheer = AppLanguage::GetLanguageKeyString("level up");
    const std::size_t slot = cheer.find("{}");
    // A translation without the {} slot is shown as it stands, without the level number.
    if (slot != std::string::npos) {
        cheer.replace(slot, 2, Store().levelReader.str());
    }
    levelUpText->text = cheer;
    levelUpCheer->SetActive(true);
    BounceAndShake(levelUpCheer.get(), false);
    // Stops the previous banner's timer, which would otherwise hide this one early when two levels
    // come within 1.6 seconds.
    if (levelCheer_) {
        StopRoutine(levelCheer_);
    }
    levelCheer_ = StartRoutine(HideLevelCheer());
}

engine::Routine GameManager::HideLevelCheer() {
    co_await engine::WaitSeconds(1.6);
    // Zero means no timer is pending, so CheerLevel won't try to stop a routine that has already
    // run out.
    levelCheer_ = 0;
    if (levelUpCheer) {
        levelUpCheer->SetActive(false);
    }
}

// Above the finger that tapped; a key or the auto-tapper taps somewhere on the fruit.
engine::Vec2 GameManager::TapPoint() const {
    if (engine::Input::GetMouseButtonDown() || engine::Input::GetMouseButtonUp()) {
        return engine::Input::mousePosition() + engine::Vec2{0, 90};
    }
    if (!glimbo) {
        return engine::RectTransform::kCanvasSize * 0.5f;
    }
    const engine::RectTransform::Bounds bounds = glimbo->rect().WorldBounds();
    engine::RandomStream& random = engine::Random::Effects();
    // Picks a point in the middle half of the width and between 45% and 80% of the height: for
    // bounds 200 wide, x lies 50 to 150 from the minimum edge.
    return bounds.min + engine::Vec2{bounds.size.x * random.Range(0.25f, 0.75f),
                                     bounds.size.y * random.Range(0.45f, 0.8f)};
}

void GameManager::ShowGain(const BigInteger& gain, engine::Vec2 where, int size) {
    if (!gainText || !gainLayer) {
        return;
    }
    engine::GameObject& shown = engine::Instantiate(gainText, gainLayer.get());
    shown.rect().anchoredPosition = where;
    auto* text = shown.GetComponentInChildren<engine::Label>();
    if (!text) {
        return;
    }
    text->text = "+" + AbbrevationUtility::AbbreviateNumber(gain);
    text->fontSize = size;
    // The pill is sized after text and font size are set, because its width comes from the
    // measured text. At size 60 it is 81 high and 64.8 wider than the text.
    if (engine::GameObject* pill = shown.Find("gainPill")) {
        const float height = float(size) * 1.35f;
        pill->rect().sizeDelta = {text->textSize().x + height * 0.8f, height};
    }
}

// Raises both copies, since LevelUp later replaces the working multiplier with the stored one.
void GameManager::AddMultiplier() {
    multiplier += 1;
    Store().multiplier += 1;
    SavingSES::SaveNow();
}

void GameManager::EnableAutoTap(float time) {
    engine::Log::Info("autotap: " + FloatText(time));
    if (!gameObject().activeInHierarchy()) {
        return;
    }
    // Replaces a running auto-tapper, so a new interval takes over instead of adding a second
    // stream of taps.
    if (CR_autoTap) {
        StopRoutine(CR_autoTap);
    }
    CR_autoTap = StartRoutine(AutoTap(time));
}

// Waits before the first tap, and raises intervals under 0.05 s to that value, which caps the rate
// at about 20 taps a second.
engine::Routine GameManager::AutoTap(float time) {
    for (;;) {
        co_await engine::WaitSeconds(std::max(time, 0.05f));
        ClickGlimbo(true);
    }
}

// Grants a random prize that grows with the level: at level 10, a = 4000 and f = 0.35 give 14000.
void GameManager::ExplodeGlimbos() {
    VariableReader& store = Store();
    int a = engine::Random::Range(3000, 5000);
    float f = engine::Random::Range(0.3f, 0.37f);
    auto product = static_cast<float>(store.levelReader.convert_to<std::int64_t>() * a);
    auto amount = static_cast<std::int32_t>(std::nearbyint(f * product));
    store.glimboReader += amount;
    // The working copy must take the new balance before ClickGlimbo runs, because that method
    // writes glimbos back over the stored value.
    glimbos = store.glimboReader;
    if (glimbosText) {
        const engine::RectTransform::Bounds counter =
            glimbosText->gameObject().rect().WorldBounds();
        ShowGain(amount, counter.min + engine::Vec2{counter.size.x * 0.5f, -40}, 96);
    }
    PlayNamed("glimbos_added", false, 1);
    PlayGamesScript::UnlockAchievement(GameServiceIds::achievement_dev_supporter());
    // Adds one ordinary tap on top of the prize. The label update after it still shows the prize
    // if the tap was refused because the counters weren't loaded.
    ClickGlimbo(false);
    UpdateGlimboLabel();
}

}  // namespace game
