#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/BigInteger.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "game/lang/LanguageAsset.h"
#include "game/state/RunState.h"

namespace game {

// The six languages and the current choice, for the whole run.
class AppLanguage : public engine::Singleton<AppLanguage> {
  public:
    static constexpr std::array<const char*, 6> kCodes = {"EN", "NL", "SL", "RU", "SP", "PT"};

    static inline std::string& set_language = state::run.season3.set_language;

    std::optional<LanguageAsset> EN, NL, SL, RU, SP, PT;

    void Awake() override;
    void Start() override;

    // The current language's text, then English, then the key itself; nothing before any
    // language has been applied.
    static std::string GetLanguageKeyString(const std::string& key);
    // The text of `key` in the form the current language uses with `count` ("3 glimbi"):
    // the key with "#one", "#two" or "#few" when the language has that form, else the key.
    static std::string GetCountedString(const std::string& key, const engine::BigInteger& count);
    // `text` as an exclamation in the current language ("You win!", "¡Victoria!").
    static std::string Exclaimed(const std::string& text);
    void SetLanguage(const std::string& lang);
    // The first of the device's languages that the game speaks, else English: a first
    // launch's choice.
    static std::string DeviceLanguage();

    // Reads the six language files from the assets folder.
    void LoadAssets();

  private:
    std::optional<LanguageAsset>* AssetFor(const std::string& code);
    std::string Lookup(const std::string& key) const;
    engine::Routine Announce();
    void ReloadMainScene();

    const LanguageAsset* currentLanguage = nullptr;
};

}  // namespace game
