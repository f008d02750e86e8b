/*
 * Fills the settings panel with three switches, three plain actions and a row of language buttons.
 * Tables describe the first two kinds, and a shared helper turns a row into a button that calls a
 * GameManager method. The kinds differ in their captions: a switch gets a LiveText that reads its
 * flag from VariableReader, while an action registers its key with LANGTextUIs. Language buttons
 * show their code and carry a LanguageMark.
 */
#include <string>

#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/VariableReader.h"
#include "game/lang/AppLanguage.h"
#include "game/lang/LANGTextUIs.h"
#include "game/lang/LanguageMark.h"
#include "game/minigames/shared/LiveText.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/Ses3Menus.h"

namespace game::scenes {
namespace {

using namespace kit;
using engine::GameObject;

// Works for buttons made by CaptionButton, whose label sits in a child named "caption"; the result
// is dereferenced at once.
engine::Label& Caption(engine::Button& button) {
    return *button.gameObject().Find("caption")->GetComponent<engine::Label>();
}

void Localised(engine::Button& button, const std::string& key, LANGTextUIs& labels) {
    labels.textUIs.push_back({key, engine::RefTo(&Caption(button))});
}

// A switch's caption says its state: "Music: on".
void ShowsState(engine::Button& button, const std::string& key, bool VariableReader::*flag) {
    auto& state = button.gameObject().AddComponent<LiveText>();
    state.label = engine::RefTo(&Caption(button));
    // Key and flag are captured by value because the source outlives this call. With key "music"
    // and the flag set, it looks up "music: on"; a cleared flag or a missing reader gives "music:
    // off". Both forms must exist as language keys.
    state.source = [key, flag] {
        VariableReader* store = VariableReader::Instance();
        const bool on = store && store->*flag;
        return AppLanguage::GetLanguageKeyString(key + (on ? ": on" : ": off"));
    };
    // Sets the text straight away, so the bare key does not show until the first refresh.
    state.label->text = state.source();
}

const engine::Color kLanguageColor = engine::Color::Rgb(0x5c7cfa);

// y is measured from the panel's top edge, so values are negative.
struct SettingRow {
    const char* name;
    const char* key;
    float y;
    engine::Color color;
    void (GameManager::*operation)();
};

// Pairs a row with the flag its caption reports; the flag must be the one the row's operation
// flips.
struct SwitchRow {
    SettingRow row;
    bool VariableReader::*flag;
};

engine::Button& Setting(GameObject& panel, const SettingRow& row, GameManager& manager) {
    // Copied out because row refers to a table local to FillSettingsPanel, which is gone by the
    // time the button is pressed.
    auto operation = row.operation;
    return CaptionButton(row.name, &panel, {0.5f, 1}, {0, row.y}, {760, 120}, row.key, row.color,
                         [&manager, operation] { (manager.*operation)(); });
}

void LanguageButtons(GameObject& panel, GameManager& manager, LANGTextUIs& labels) {
    GameObject& header = Node("languageHeader", &panel, {0.5f, 1}, {0, -690}, {800, 70});
    labels.textUIs.push_back(
        {"language", engine::RefTo(&Text(header, "language", 46, palette::kCream))});
    int index = 0;
    for (const char* code : AppLanguage::kCodes) {
        // Starts at -375 and steps by 150, so a sixth button lands at 375 and six stand centred.
        // Other numbers of codes need a new start value.
        float x = -375 + 150.0f * float(index++);
        std::string language = code;
        engine::Button& button = CaptionButton(
            "Setlanguage:" + language, &panel, {0.5f, 1}, {x, -790}, {130, 100}, language,
            kLanguageColor, [&manager, language] { manager.Setlanguage(language); });
        auto& mark = button.gameObject().AddComponent<LanguageMark>();
        mark.language = language;
        mark.face = engine::RefTo(button.gameObject().GetComponent<engine::Image>());
        mark.color = kLanguageColor;
        mark.markedColor = palette::kGold;
    }
}

}  // namespace

void FillSettingsPanel(GameObject& panel, GameManager& manager, LANGTextUIs& labels) {
    const SwitchRow switches[] = {
        {{"MusicToggle", "music", -260, palette::kBerry, &GameManager::MusicToggle},
         &VariableReader::music},
        {{"SoundsToggle", "sounds", -410, palette::kSky, &GameManager::SoundsToggle},
         &VariableReader::fxs},
        {{"GraphicsToggle", "graphics", -560, palette::kLime, &GameManager::GraphicsToggle},
         &VariableReader::graphics},
    };
    for (const SwitchRow& entry : switches) {
        ShowsState(Setting(panel, entry.row, manager), entry.row.key, entry.flag);
    }
    // The last button ends 1320 below the top. The promotion card begins at 1330 in a panel 1500
    // high, so there is no room for another row.
    const SettingRow rows[] = {
        {"SignIn", "sign in", -960, engine::Color::Rgb(0x7e57c2), &GameManager::SignIn},
        {"RateGame", "rate", -1110, palette::kGold, &GameManager::RateGame},
        {"MoreGamesClick", "more games", -1260, engine::Color::Rgb(0xff8a65),
         &GameManager::MoreGamesClick},
    };
    for (const SettingRow& row : rows) {
        Localised(Setting(panel, row, manager), row.key, labels);
    }
    LanguageButtons(panel, manager, labels);
}

}  // namespace game::scenes
