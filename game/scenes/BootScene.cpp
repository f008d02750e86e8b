#include "game/scenes/Scenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "game/core/BootLoader.h"
#include "game/core/VariableReader.h"
#include "game/lang/AppLanguage.h"
#include "game/save/SavingSES.h"
#include "game/season2/savemoney.h"
#include "game/season2/stocksRecorder.h"
#include "game/services/AdsManager.h"
#include "game/shop/ShopCatalog.h"

namespace game::scenes {

// What lives for the whole run, then on to the main scene. It draws nothing: the main
// scene is built within the next frame, so the window's first picture is the main scene.
void BuildBoot() {
    engine::GameObject::Create("VariableReader").AddComponent<VariableReader>();
    auto& language = engine::GameObject::Create("AppLanguage").AddComponent<AppLanguage>();
    language.LoadAssets();
    auto& saver = engine::GameObject::Create("SavingSES").AddComponent<SavingSES>();
    saver.shopItems = ShopCatalog::Items();
    engine::GameObject::Create("savemoney").AddComponent<savemoney>();
    engine::GameObject::Create("stocksRecorder").AddComponent<stocksRecorder>();
    auto& adverts = engine::GameObject::Create("AdsManager").AddComponent<AdsManager>();
    adverts.appKey = engine::Settings::GetString("adAppKey");
    engine::GameObject::Create("BootLoader").AddComponent<BootLoader>();
}

}  // namespace game::scenes
