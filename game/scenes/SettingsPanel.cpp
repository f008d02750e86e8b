#include <string>

#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/lang/AppLanguage.h"
#include "game/lang/LANGTextUIs.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/Ses3Menus.h"

namespace game::scenes {
namespace {

using namespace kit;
using engine::GameObject;

void Localised(engine::Button& button, const std::string& key, LANGTextUIs& labels) {
    labels.textUIs.push_back(
        {key, engine::RefTo(button.gameObject().Find("caption")->GetComponent<engine::Label>())});
}

struct SettingRow {
    const char* name;
    const char* key;
    float y;
    engine::Color color;
    void (GameManager::*operation)();
};

void Setting(GameObject& panel, const SettingRow& row, GameManager& manager, LANGTextUIs& labels) {
    auto operation = row.operation;
    Localised(CaptionButton(row.name, &panel, {0.5f, 1}, {0, row.y}, {760, 120}, row.key, row.color,
                            [&manager, operation] { (manager.*operation)(); }),
              row.key, labels);
}

void LanguageButtons(GameObject& panel, GameManager& manager, LANGTextUIs& labels) {
    GameObject& header = Node("languageHeader", &panel, {0.5f, 1}, {0, -690}, {800, 70});
    labels.textUIs.push_back(
        {"language", engine::RefTo(&Text(header, "language", 46, palette::kCream))});
    int index = 0;
    for (const char* code : AppLanguage::kCodes) {
        float x = -375 + 150.0f * float(index++);
        std::string language = code;
        CaptionButton("Setlanguage:" + language, &panel, {0.5f, 1}, {x, -790}, {130, 100}, language,
                      engine::Color::Rgb(0x5c7cfa),
                      [&manager, language] { manager.Setlanguage(language); });
    }
}

}  // namespace

void FillSettingsPanel(GameObject& panel, GameManager& manager, LANGTextUIs& labels) {
    const SettingRow rows[] = {
        {"MusicToggle", "music", -260, palette::kBerry, &GameManager::MusicToggle},
        {"SoundsToggle", "sounds", -410, palette::kSky, &GameManager::SoundsToggle},
        {"GraphicsToggle", "graphics", -560, palette::kLime, &GameManager::GraphicsToggle},
        {"SignIn", "sign in", -960, engine::Color::Rgb(0x7e57c2), &GameManager::SignIn},
        {"RateGame", "rate", -1110, palette::kGold, &GameManager::RateGame},
        {"MoreGamesClick", "more games", -1260, engine::Color::Rgb(0xff8a65),
         &GameManager::MoreGamesClick},
    };
    for (const SettingRow& row : rows) {
        Setting(panel, row, manager, labels);
    }
    LanguageButtons(panel, manager, labels);
}

}  // namespace game::scenes
