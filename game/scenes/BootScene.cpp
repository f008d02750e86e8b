#include "game/scenes/Scenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "game/core/BootLoader.h"
#include "game/core/VariableReader.h"
#include "game/lang/AppLanguage.h"
#include "game/save/SavingSES.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/art/GlimboPicture.h"
#include "game/season2/savemoney.h"
#include "game/season2/stocksRecorder.h"
#include "game/services/AdsManager.h"
#include "game/shop/ShopCatalog.h"

namespace game::scenes {

// What lives for the whole run, then on to the main scene. The title card shows for
// the frame the first load takes.
void BuildBoot() {
    using namespace kit;
    engine::GameObject::Create("VariableReader").AddComponent<VariableReader>();
    auto& language = engine::GameObject::Create("AppLanguage").AddComponent<AppLanguage>();
    language.LoadAssets();
    auto& saver = engine::GameObject::Create("SavingSES").AddComponent<SavingSES>();
    saver.shopItems = ShopCatalog::Items();
    engine::GameObject::Create("savemoney").AddComponent<savemoney>();
    engine::GameObject::Create("stocksRecorder").AddComponent<stocksRecorder>();
    auto& adverts = engine::GameObject::Create("AdsManager").AddComponent<AdsManager>();
    adverts.appKey = engine::Settings::GetString("adAppKey");

    engine::GameObject& card = Fill("titleCard", nullptr);
    Shape(card, engine::ImageShape::Rectangle, palette::kInk).gradient =
        engine::Image::Gradient{engine::Color::Rgb(0x8e44ad), engine::GradientDirection::Vertical};
    GlimboPicture("titleGlimbo", &card, {0, 120}, 480);
    Text(Node("title", &card, {0.5f, 0.5f}, {0, -300}, {900, 200}), "Glimbo", 150, palette::kGold,
         engine::Alignment::MiddleCenter, true);
    card.AddComponent<BootLoader>();
}

}  // namespace game::scenes
