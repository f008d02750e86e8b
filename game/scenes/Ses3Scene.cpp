#include "engine/audio/Mixer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TapArea.h"
#include "game/arcade/GameACs.h"
#include "game/core/GameManager.h"
#include "game/effects/Bounce2d.h"
#include "game/scenes/GlimboPicture.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/Scenes.h"
#include "game/shop/ShopCatalog.h"

namespace game::scenes {
namespace {

using namespace kit;
using engine::Alignment;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

GameObject& Background() {
    GameObject& sky = Fill("background", nullptr);
    Shape(sky, engine::ImageShape::Rectangle, Color::Rgb(0x5b2a86)).gradient =
        engine::Image::Gradient{Color::Rgb(0xff8e72), engine::GradientDirection::Vertical};
    GameObject& glow = Node("glow", &sky, {0.5f, 0.5f}, {0, -40}, {1000, 1000});
    Shape(glow, engine::ImageShape::Circle, Color::Rgb(0xfff3b0, 0.22f));
    return sky;
}

engine::Slider& LevelBar(GameObject& hud) {
    GameObject& bar = Node("xpSlider", &hud, {0.5f, 1}, {0, -470}, {860, 54});
    Rounded(bar, Color::Rgb(0x000000, 0.3f), 27);
    GameObject& fill = Fill("fill", &bar);
    engine::Image& fillImage = Rounded(fill, palette::kLime, 27);
    fillImage.gradient =
        engine::Image::Gradient{Color::Rgb(0x3fae5a), engine::GradientDirection::Horizontal};
    auto& slider = bar.AddComponent<engine::Slider>();
    slider.interactable = false;
    slider.fillImage = engine::RefTo(&fillImage);
    return slider;
}

void Hud(GameManager& manager) {
    GameObject& hud = Fill("hud", nullptr);
    GameObject& panel = Node("counterPanel", &hud, {0.5f, 1}, {0, -215}, {940, 290});
    Rounded(panel, Color::Rgb(0x2d1b4e, 0.55f), 60);
    GameObject& count = Node("glimbosText", &hud, {0.5f, 1}, {0, -200}, {900, 170});
    manager.glimbosText =
        engine::RefTo(&Text(count, "0", 140, palette::kGold, Alignment::MiddleCenter, true));
    count.AddComponent<Bounce2d>();
    Text(Node("glimbosCaption", &hud, {0.5f, 1}, {0, -320}, {600, 60}), "glimbos", 44,
         palette::kCream);
    manager.levelText =
        engine::RefTo(&Text(Node("levelText", &hud, {0.5f, 1}, {0, -545}, {860, 64}), "", 46,
                            Color::White(), Alignment::MiddleCenter, true));
    manager.xpText = engine::RefTo(&Text(Node("xpText", &hud, {0.5f, 1}, {-230, -415}, {400, 50}),
                                         "", 36, palette::kCream, Alignment::MiddleLeft));
    manager.xpNeedText =
        engine::RefTo(&Text(Node("xpNeedText", &hud, {0.5f, 1}, {230, -415}, {400, 50}), "", 36,
                            palette::kCream, Alignment::MiddleRight));
    manager.xpSlider = engine::RefTo(&LevelBar(hud));
}

void BigGlimbo(GameManager& manager) {
    GameObject& glimbo = GlimboPicture("glimbo", nullptr, {0, -80}, 640);
    glimbo.AddComponent<Bounce2d>();
    glimbo.AddComponent<engine::TapArea>().onTap.AddListener([] {
        if (GameManager* game = GameManager::Instance()) {
            game->ClickGlimbo(false);
        }
    });
    manager.glimbo = engine::RefTo(&glimbo);
}

}  // namespace

void BuildSes3() {
    Background();
    GameObject& controller = GameObject::Create("GameManager");
    auto& manager = controller.AddComponent<GameManager>();
    manager.audiomixer = &engine::Mixer();
    manager.autotapShopItem = ShopCatalog::Find("AutoTapper");
    controller.AddComponent<GameACs>();
    BigGlimbo(manager);
    Hud(manager);
}

}  // namespace game::scenes
