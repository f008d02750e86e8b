/*
 * Keeps the loaded language tables, points at the one in use and answers text lookups from it.
 * LoadAssets has to fill the tables before Announce applies the stored choice at the end of the
 * first frame, because SetLanguage takes its pointer from them. A language change goes through
 * SetLanguage, which also refreshes the labels, saves and rebuilds the main scene if that is
 * active.
 */
#include "game/lang/AppLanguage.h"

#include "engine/core/DeviceLocale.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneManager.h"
#include "game/arcade/SceneLoader.h"
#include "game/core/LowerCase.h"
#include "game/lang/LANGTextUIs.h"
#include "game/lang/PluralForm.h"
#include "game/rewards/NotificationManager.h"
#include "game/save/SavingSES.h"
#include "game/scenes/Scenes.h"

namespace game {

void AppLanguage::Awake() {
    engine::DontDestroyOnLoad(&gameObject());
}

void AppLanguage::Start() {
    StartRoutine(Announce());
}

void AppLanguage::LoadAssets() {
    for (const char* code : kCodes) {
        *AssetFor(code) = LanguageAsset::Load(engine::Paths::AssetsDir() / "lang" /
                                              (std::string(code) + ".json"));
    }
}

// The array follows the order of kCodes, so a code's index picks its table and both lists must
// change together. An unknown code gives null.
std::optional<LanguageAsset>* AppLanguage::AssetFor(const std::string& code) {
    std::array<std::optional<LanguageAsset>*, 6> assets = {&EN, &NL, &SL, &RU, &SP, &PT};
    for (std::size_t i = 0; i < kCodes.size(); ++i) {
        if (code == kCodes[i]) {
            return assets[i];
        }
    }
    return nullptr;
}

engine::Routine AppLanguage::Announce() {
    co_await engine::WaitEndOfFrame();
    engine::Log::Info("APPLANG::::::::set_language::::::::" + set_language);
    for (const char* code : kCodes) {
        const auto& asset = *AssetFor(code);
        engine::Log::Info(
            "APPLANG::::::::" + std::string(code) +
            (asset ? "::::::::" + std::to_string(asset->langKey.size()) : " is null"));
    }
    engine::Log::Info(currentLanguage ? "APPLANG::::::::currentlanguage::::::::" +
                                            std::to_string(currentLanguage->langKey.size())
                                      : "APPLANG::::::::currentLanguage is null");
    // The argument is set_language itself, so the choice stays the same; the call is there to
    // select the table and refresh what depends on it.
    SetLanguage(set_language);
}

std::string AppLanguage::Lookup(const std::string& key) const {
    // With no table in use the answer is empty even if English is loaded; the English fallback
    // covers only keys that the current table lacks.
    if (!currentLanguage) {
        return "";
    }
    if (auto text = currentLanguage->Find(key)) {
        return *text;
    }
    if (EN) {
        if (auto text = EN->Find(key)) {
            return *text;
        }
    }
    return key;
}

std::string AppLanguage::GetLanguageKeyString(const std::string& key) {
    AppLanguage* language = Instance();
    return language ? language->Lookup(key) : "";
}

// Only the current table is asked for the counted form, so Slovenian with 3 tries the key plus
// "#few" and then the plain key.
std::string AppLanguage::GetCountedString(const std::string& key, const engine::BigInteger& count) {
    const std::string form = PluralForm(set_language, count);
    AppLanguage* language = Instance();
    if (!form.empty() && language && language->currentLanguage) {
        if (auto text = language->currentLanguage->Find(key + "#" + form)) {
            return *text;
        }
    }
    return GetLanguageKeyString(key);
}

std::string AppLanguage::Exclaimed(const std::string& text) {
    std::string frame = GetLanguageKeyString("exclamation");
    const std::size_t slot = frame.find("{}");
    // This also covers a missing "exclamation" entry, where the lookup returns the key itself.
    if (slot == std::string::npos) {
        return text + "!";
    }
    return frame.replace(slot, 2, text);
}

std::string AppLanguage::DeviceLanguage() {
    // Codes as the system gives them ("es_AR", "pt-BR"), and ours.
    static constexpr std::array<std::array<const char*, 2>, 6> kSpoken = {
        {{"en", "EN"}, {"nl", "NL"}, {"sl", "SL"}, {"ru", "RU"}, {"es", "SP"}, {"pt", "PT"}}};
    for (const std::string& locale : engine::DeviceLocale::Preferred()) {
        // "pt-BR" is cut to "pt"; a code without a separator is kept whole.
        const std::string language = LowerCase(locale.substr(0, locale.find_first_of("_-")));
        for (const auto& [system, ours] : kSpoken) {
            if (language == system) {
                return ours;
            }
        }
    }
    return "EN";
}

void AppLanguage::SetLanguage(const std::string& lang) {
    set_language = lang;
    // An unknown code leaves the previous table in use, while a known code whose file failed to
    // load clears it. The table must change before the labels and the loading notice ask for their
    // texts.
    if (auto* asset = AssetFor(lang)) {
        currentLanguage = *asset ? &**asset : nullptr;
    }
    if (LANGTextUIs* labels = LANGTextUIs::Instance()) {
        labels->SetUI();
    }
    SavingSES::SaveNow();
    if (engine::SceneManager::ActiveScene() == scenes::kMain) {
        ReloadMainScene();
    }
}

// Cabinets and shop entries take their texts when they are built, so the main scene is
// built again in the new language.
void AppLanguage::ReloadMainScene() {
    if (NotificationManager* notifications = NotificationManager::Instance()) {
        notifications->ShowNotification("msg", GetLanguageKeyString("loading"));
    }
    if (SceneLoader* loader = SceneLoader::Instance()) {
        loader->LoadHome();
    }
}

}  // namespace game
