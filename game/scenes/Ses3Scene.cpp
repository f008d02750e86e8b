/*
 * Builds the main scene, starting from BuildSes3. A controller object receives the long-lived
 * components first, and the builder functions then create the visible pieces and store references
 * to them in GameManager, which is how game code reaches the counter, the fruit, the hat and the
 * level-up pieces. Taps on the fruit go to GameManager and to the particles. The calls run from
 * the background forwards, while sorting groups lift the cheer, the menus and the loading cover
 * over the rest. Some builders take what an earlier one returned, so their order cannot be changed
 * freely.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyTap.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SortingGroup.h"
#include "engine/ui/TapArea.h"
#include "game/arcade/GameACs.h"
#include "game/arcade/SceneLoader.h"
#include "game/audio/AudioInstancer.h"
#include "game/audio/MusicTracks.h"
#include "game/audio/SoundLibrary.h"
#include "game/core/GameManager.h"
#include "game/core/VariableReader.h"
#include "game/costumes/CostumeMG.h"
#include "game/effects/Bounce2d.h"
#include "game/effects/GlimboFacts.h"
#include "game/effects/OptimizationApp.h"
#include "game/effects/RisingText.h"
#include "game/effects/TappoloParticles.h"
#include "game/lang/AppLanguage.h"
#include "game/lang/LANGTextUIs.h"
#include "game/minigames/shared/LiveText.h"
#include "game/rewards/NotificationManager.h"
#include "game/scenes/Cabinets.h"
#include "game/scenes/CommonPieces.h"
#include "game/scenes/CostumePieces.h"
#include "game/scenes/FamilyNotice.h"
#include "game/scenes/NewsPanel.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/Ses3Menus.h"
#include "game/scenes/Ses3Services.h"
#include "game/scenes/art/GlimboPicture.h"
#include "game/scenes/art/Snowfall.h"
#include "game/services/AnalyticsInitializer.h"
#include "game/shop/ShopCatalog.h"

namespace game::scenes {
namespace {

using namespace kit;
using engine::Alignment;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// The glow shares its centre, {0, -80}, with the fruit, the tap particles and the level-up burst;
// moving one means moving the others.
void Background() {
    GameObject& sky = Fill("background", nullptr);
    Shape(sky, engine::ImageShape::Rectangle, Color::Rgb(0x5b2a86)).gradient =
        engine::Image::Gradient{Color::Rgb(0xff8e72), engine::GradientDirection::Vertical};
    GameObject& glow = Node("glow", &sky, {0.5f, 0.5f}, {0, -80}, {980, 980});
    Shape(glow, engine::ImageShape::Circle, Color::Rgb(0xfff3b0, 0.22f));
}

// In front of the scene and under its panels: what lies behind the flakes stays still, so
// the window keeps it drawn and draws again only the flakes and what lies over them.
void Snow(GameManager& manager) {
    manager.snow = engine::RefTo(&Snowfall(nullptr));
}

// Makes a dark track with a lime fill inside it and ties the fill to the slider, so that the
// slider's value decides how much of it shows.
engine::Slider& LevelBar(GameObject& hud) {
    GameObject& bar = Node("xpSlider", &hud, {0.5f, 1}, {0, -470}, {860, 54});
    Rounded(bar, Color::Rgb(0x000000, 0.3f), 27);
    GameObject& fill = Fill("fill", &bar);
    engine::Image& fillImage = Rounded(fill, palette::kLime, 27);
    fillImage.gradient =
        engine::Image::Gradient{Color::Rgb(0x3fae5a), engine::GradientDirection::Horizontal};
    auto& slider = bar.AddComponent<engine::Slider>();
    // The bar reports progress, so the player must not be able to drag it.
    slider.interactable = false;
    slider.fillImage = engine::RefTo(&fillImage);
    return slider;
}

// The count, level and XP pieces are handed to the manager as references, with "0" or empty text
// to begin with. The caption under the count differs: it is a LiveText that works out its own
// words.
void Hud(GameManager& manager) {
    GameObject& hud = Fill("hud", nullptr);
    GameObject& panel = Node("counterPanel", &hud, {0.5f, 1}, {0, -215}, {940, 290});
    Rounded(panel, Color::Rgb(0x2d1b4e, 0.55f), 60);
    GameObject& count = Node("glimbosText", &hud, {0.5f, 1}, {0, -200}, {900, 170});
    manager.glimbosText =
        engine::RefTo(&Text(count, "0", 140, palette::kGold, Alignment::MiddleCenter, true));
    count.AddComponent<Bounce2d>();
    // The word under the count agrees with it ("1 glimbo", "3 glimbi").
    auto& caption =
        Node("glimbosCaption", &hud, {0.5f, 1}, {0, -320}, {600, 60}).AddComponent<LiveText>();
    Text(caption.gameObject(), "", 44, palette::kCream);
    // Captures nothing and looks up the reader on each call, so the result follows the current
    // balance. Without a reader the word is the one for 0.
    caption.source = [] {
        VariableReader* store = VariableReader::Instance();
        return AppLanguage::GetCountedString("glimbos", store ? store->glimboReader : 0);
    };
    // Between the service buttons on either side; a long level shrinks to fit.
    engine::Label& level = Text(Node("levelText", &hud, {0.5f, 1}, {0, -545}, {400, 64}), "", 46,
                                Color::White(), Alignment::MiddleCenter, true);
    // Wrapping is off so that best fit shrinks a long text on one line; a second line would not
    // fit the height of 64 at this size.
    level.wordWrap = false;
    level.bestFit = true;
    manager.levelText = engine::RefTo(&level);
    manager.xpText = engine::RefTo(&Text(Node("xpText", &hud, {0.5f, 1}, {-230, -415}, {400, 50}),
                                         "", 36, palette::kCream, Alignment::MiddleLeft));
    manager.xpNeedText =
        engine::RefTo(&Text(Node("xpNeedText", &hud, {0.5f, 1}, {230, -415}, {400, 50}), "", 36,
                            palette::kCream, Alignment::MiddleRight));
    manager.xpSlider = engine::RefTo(&LevelBar(hud));
}

// The emitter is made before the fruit because the fruit's tap handler holds a reference to the
// component returned here.
TappoloParticles& TapParticles() {
    GameObject& emitter = Node("bgGlimbos", nullptr, {0.5f, 0.5f}, {0, -80}, {200, 200});
    auto& particles = emitter.AddComponent<engine::ParticleSystem>();
    particles.color = palette::kGold;
    // The end colour has an alpha of 0, so particles fade out instead of vanishing at once.
    particles.endColor = Color::Rgb(0xff8e3c, 0);
    auto& tappolo = emitter.AddComponent<TappoloParticles>();
    tappolo.bgGlimbos = engine::RefTo(&particles);
    return tappolo;
}

// Low enough on the fruit that its pompom stays under the level.
GameObject& SeasonHat(GameObject& glimbo) {
    // Being a child of the fruit, the hat moves and bounces along with it.
    GameObject& hat = Node("hatObject", &glimbo, {0.5f, 1}, {-40, 5}, {200, 175});
    engine::Image& cone = Shape(hat, engine::ImageShape::Polygon, palette::kBerry);
    // The points are fractions of the hat's own box: two bottom corners and a tip at 0.55 of the
    // width. The pompom is anchored at the same {0.55, 1}, so it stays on the tip, also when the
    // hat is turned by 12 degrees.
    cone.points = {{0, 0}, {1, 0}, {0.55f, 1}};
    cone.gradient =
        engine::Image::Gradient{Color::Rgb(0x8e24aa), engine::GradientDirection::Vertical};
    hat.rect().rotation = 12;
    Shape(Node("pompom", &hat, {0.55f, 1}, {0, 0}, {54, 54}), engine::ImageShape::Circle,
          Color::White());
    // Starts hidden; the references given out in BigGlimbo are the way to show it.
    hat.SetActive(false);
    return hat;
}

void BigGlimbo(GameManager& manager, TappoloParticles& particles) {
    GameObject& glimbo = GlimboPicture("glimbo", nullptr, {0, -80}, 640);
    glimbo.AddComponent<Bounce2d>();
    glimbo.AddComponent<engine::KeyTap>().key = "space";
    // The particles are captured by reference and must live as long as the fruit. The manager is
    // looked up at the moment of the tap; if there is none, the particles still play and nothing
    // else happens.
    glimbo.AddComponent<engine::TapArea>().onTap.AddListener([&particles] {
        if (GameManager* game = GameManager::Instance()) {
            game->ClickGlimbo(false);
        }
        particles.Click();
    });
    manager.glimbo = engine::RefTo(&glimbo);
    // The manager and the costume display refer to the same hat object, so hiding it through one
    // hides it for the other.
    GameObject& hat = SeasonHat(glimbo);
    manager.hatObject = engine::RefTo(&hat);
    CostumeDisplay(glimbo).seasonHat = engine::RefTo(&hat);
}

// The gain of a tap, rising from where it was made.
engine::Template GainText() {
    // Returns a recipe, not an object: a gain is built under the given parent when the template is
    // called. The pill starts with no size and the label with no text, so whoever makes a gain has
    // to set both.
    return [](GameObject* parent) -> GameObject& {
        // A dark pill under the white figure reads on the fruit and on the sky alike.
        GameObject& gain = Node("gainText", parent, {0, 0}, {0, 0}, {600, 100});
        Rounded(Node("gainPill", &gain, {0.5f, 0.5f}, {0, 0}, {0, 0}), Color::Rgb(0x2d1b4e, 0.6f),
                36);
        engine::Label& label =
            Text(Fill("gainLabel", &gain), "", 60, Color::White(), Alignment::MiddleCenter, true);
        // The label must not catch taps, or quick tapping would hit the rising figures instead of
        // the fruit.
        label.raycastTarget = false;
        label.wordWrap = false;
        // Neither wrapping nor shrinking, so the figure keeps its size of 60 on one line whatever
        // its length.
        label.bestFit = false;
        gain.AddComponent<RisingText>();
        return gain;
    };
}

// What a newcomer is shown: what to do, what each tap gave, and each new level.
void Newcomer(GameManager& manager) {
    // Left of the holiday gift, between the fruit and the facts.
    GameObject& hint = Node("tapHint", nullptr, {0.5f, 0}, {-170, 470}, {580, 100});
    Rounded(hint, Color::Rgb(0x2d1b4e, 0.7f), 50).outline =
        engine::Image::Outline{palette::kGold, 5};
    Text(Fill("tapHintText", &hint), Say("tap hint"), 54, palette::kGold, Alignment::MiddleCenter,
         true)
        .raycastTarget = false;
    // The hint, like the cheer below, is finished first and then hidden, and waits to be switched
    // on through the manager's reference.
    hint.SetActive(false);
    manager.tapHint = engine::RefTo(&hint);

    GameObject& burst = Node("levelUpBurst", nullptr, {0.5f, 0.5f}, {0, -80}, {300, 300});
    auto& particles = burst.AddComponent<engine::ParticleSystem>();
    particles.color = palette::kGold;
    particles.endColor = palette::kBerry.WithAlpha(0);
    particles.speed = {400, 900};
    particles.lifetime = 1.2f;
    // The burst opens over the fruit, so it has to let taps through.
    particles.raycastTarget = false;
    manager.levelUpBurst = engine::RefTo(&particles);

    // Fills the screen, so a gain placed in it can stand wherever the tap was made. The layer and
    // the template are stored together, the one serving as parent for what the other builds.
    GameObject& gains = Fill("gains", nullptr);
    manager.gainLayer = engine::RefTo(&gains);
    manager.gainText = GainText();

    // Over the fruit and the rising gains, under the menus.
    GameObject& cheer = Node("levelUpCheer", nullptr, {0.5f, 0.5f}, {0, 180}, {900, 190});
    // Ungrouped pieces lie below 5 and the menus are at 10, which keeps the cheer between them.
    cheer.AddComponent<engine::SortingGroup>().sortingOrder = 5;
    Rounded(cheer, Color::Rgb(0x2d1b4e, 0.94f), 60).outline =
        engine::Image::Outline{palette::kGold, 6};
    engine::Label& cheerText = Text(Node("levelUpText", &cheer, {0.5f, 0.5f}, {0, 0}, {860, 170}),
                                    "", 110, palette::kGold, Alignment::MiddleCenter, true);
    cheerText.raycastTarget = false;
    cheerText.wordWrap = false;
    cheer.AddComponent<Bounce2d>();
    cheer.SetActive(false);
    manager.levelUpCheer = engine::RefTo(&cheer);
    manager.levelUpText = engine::RefTo(&cheerText);
}

// The text starts empty; the GlimboFacts component on the bubble holds the reference to it. The
// label is 30 narrower than the bubble on either side, which keeps words off the rounded ends.
void Facts() {
    GameObject& bubble = Node("factBubble", nullptr, {0.5f, 0}, {0, 300}, {940, 130});
    Rounded(bubble, Color::Rgb(0x2d1b4e, 0.45f), 40);
    auto& facts = bubble.AddComponent<GlimboFacts>();
    facts.factText = engine::RefTo(&Text(
        Node("factText", &bubble, {0.5f, 0.5f}, {0, 0}, {880, 110}), "", 36, palette::kCream));
}

// The panel's manager is captured by reference, so NotificationPanel has to run before this and
// its component must outlive the button.
void FreeGlimbosButton(NotificationManager& notifications) {
    engine::Button& tv = CaptionButton(
        "BTN_Display:freeglimbos", nullptr, {1, 1}, {-90, -560}, {130, 130}, "\u25b6",
        palette::kBerry, [&notifications] { notifications.BTN_Display("freeglimbos"); });
    AdInfoButton(FamilyNotice(), tv.gameObject());
}

// Needs the manager to exist, since the music source, the list of tracks and the tap sound are all
// stored in it.
void Sounds(GameManager& manager) {
    // Starts on the day's track, so in December the everyday one is not made for nothing.
    AudioInstancer& audio = SceneAudio(MusicTracks::ForToday());
    manager.bgmusicSource = audio.bgMusicSource;
    // The order matters to code that picks by index: 0 is the everyday track and 1 the December
    // one.
    manager.bgmusics = {MusicTracks::Normal(), MusicTracks::December()};
    // Taps get a source of their own in the effects group, so they sound over the music without
    // replacing its clip, and the group's settings apply to them and not to the music.
    manager.glimboTapSource = engine::Mixer().CreateSource(engine::MixerGroup::Effects);
    manager.glimboTapSource->SetClip(SoundLibrary::Clip("tap"));
}

// Going home covers the screen, then the loading scene builds the main scene again.
void HomeLoader(LANGTextUIs& labels) {
    auto& loader = GameObject::Create("SceneLoader").AddComponent<SceneLoader>();
    loader.sceneToLoad = kHomeLoader;
    GameObject& cover = Fill("loadHome", nullptr);
    // At 50 the cover lies over the menus at 10, so an open panel cannot show through while
    // loading.
    cover.AddComponent<engine::SortingGroup>().sortingOrder = 50;
    // Catches taps, so nothing under the cover can be pressed once it is shown.
    Shape(cover, engine::ImageShape::Rectangle, palette::kInk).raycastTarget = true;
    GameObject& caption = Node("loadingText", &cover, {0.5f, 0.5f}, {0, 0}, {900, 120});
    labels.textUIs.push_back(
        {"loading", engine::RefTo(&Text(caption, "loading", 72, palette::kCream,
                                        Alignment::MiddleCenter, true))});
    cover.SetActive(false);
    loader.loadHome = engine::RefTo(&cover);
}

// The way to the older game, through the same loading scene as a cabinet. It sits under the
// level, clear of the row of round buttons beside it.
void Season2Door() {
    // This door needs its own SceneLoader because sceneToLoad differs from that of the way home.
    auto& loader = GameObject::Create("Season2Door").AddComponent<SceneLoader>();
    loader.sceneToLoad = kGameSceneLoader;
    // Capturing the local reference by reference is sound here: it binds to the component itself,
    // which lives on after this function returns.
    CaptionButton("LoadGame:" + std::string(kSeason2Main), nullptr, {0.5f, 1}, {0, -630}, {260, 80},
                  Say("season 2"), Color::Rgb(0x2a9d8f),
                  [&loader] { loader.LoadGame(kSeason2Main); });
}

}  // namespace

// The controller's components come first because the builders below write into the manager and add
// to the labels. TapParticles must precede BigGlimbo, and NotificationPanel must precede
// FreeGlimbosButton, as the later call uses the earlier result.
void BuildSes3() {
    GameObject& controller = GameObject::Create("GameManager");
    controller.AddComponent<OptimizationApp>();
    controller.AddComponent<AnalyticsInitializer>();
    auto& labels = controller.AddComponent<LANGTextUIs>();
    auto& manager = controller.AddComponent<GameManager>();
    manager.audiomixer = &engine::Mixer();
    manager.autotapShopItem = ShopCatalog::Find("AutoTapper");
    auto& cabinets = controller.AddComponent<GameACs>();
    Sounds(manager);

    Background();
    Cabinets(cabinets);
    TappoloParticles& particles = TapParticles();
    BigGlimbo(manager, particles);
    Hud(manager);
    Snow(manager);
    Facts();
    Newcomer(manager);
    NotificationManager& notifications = NotificationPanel(true);
    FreeGlimbosButton(notifications);
    NewsPanel(labels);
    HolidayGift();
    Ses3Menus(manager, labels);
    HomeLoader(labels);
    // After the way home, whose loader is the one the scene's games call.
    Season2Door();
    // Adds more components to the same controller and fills the manager's leaderboardIcon.
    Ses3Services(controller, manager);
}

}  // namespace game::scenes
