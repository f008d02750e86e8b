/*
 * Assembles the season-2 main scene from code: backdrop, big glimbo, counters, play bar,
 * television, exits, menus and popups. BuildSes2 creates the game manager first and passes it to
 * the builders, which store references in its fields and bind button operations to its methods.
 * Things needed repeatedly, such as tap popups and the reward screen, are stored as builder
 * functions instead of finished objects. Some steps rely on earlier ones: the katana slicer looks
 * up the big glimbo, and the shop fills a page that the side panel has put in the manager.
 */
#include <cmath>
#include <numbers>

#include "engine/core/Settings.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyTap.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SortingGroup.h"
#include "game/audio/MusicTracks.h"
#include "game/scenes/CommonPieces.h"
#include "game/scenes/FamilyNotice.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/Season2Gifts.h"
#include "game/scenes/Ses2Camera.h"
#include "game/scenes/Ses2Coupon.h"
#include "game/scenes/Ses2Daily.h"
#include "game/scenes/Ses2Goals.h"
#include "game/scenes/Ses2Katana.h"
#include "game/scenes/Ses2Shop.h"
#include "game/scenes/art/GlimboPicture.h"
#include "game/scenes/art/SoftDisc.h"
#include "game/season2/DestroyWithButton.h"
#include "game/season2/DestroyWithButtonv2.h"
#include "game/season2/Portal.h"
#include "game/season2/animatedGlimbo.h"
#include "game/season2/backtogame.h"
#include "game/season2/checkAmount.h"
#include "game/season2/checkDiscoMode.h"
#include "game/season2/countDaGlimbos.h"
#include "game/season2/destroyOnKeyPress.h"
#include "game/season2/dev.h"
#include "game/season2/gamemangerscript.h"
#include "game/season2/goupandfade.h"
#include "game/season2/opentreasuremap.h"
#include "game/season2/pageHandler.h"
#include "game/season2/playSlider.h"
#include "game/season2/prestigeReader.h"
#include "game/season2/pwManager.h"
#include "game/season2/rotateglimbos.h"
#include "game/season2/textAnimation.h"
#include "game/season2/whenTheStoreIsClicked.h"
#include "game/services/AdsManager.h"
#include "game/services/ManagerScript.h"
#include "game/services/UIScript.h"
#include "game/services/VideoAds4.h"
#include "game/services/checkforlogin.h"

namespace game::scenes {
namespace {

using namespace kit;
using engine::Alignment;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Season 2's own colours: a teal evening over a green hill.
const Color kSea = Color::Rgb(0x0f4c5c);
const Color kMint = Color::Rgb(0x6ee7b7);
const Color kCoral = Color::Rgb(0xff7f50);
// Feeds both the closer's reward and the number printed on its button, so the two cannot disagree.
constexpr std::int32_t kRatingReward = 2500;

// Small coins circling the big glimbo, each one textured quad: they move every frame.
void CoinRing() {
    // The ring, the halo and the big glimbo share the centre {0, 40}, and so does the katana
    // slash. Moving one means moving them all.
    GameObject& ring = Node("rotateglimbos", nullptr, {0.5f, 0.5f}, {0, 40}, {820, 820});
    constexpr int kCoins = 8;
    constexpr int kCoinPixels = 44;
    // One texture serves all eight coins, made at the same size of 44 as a coin's side.
    const auto face = SoftDisc(palette::kGold.WithAlpha(0.8f), kCoinPixels, 1.5f);
    for (int i = 0; i < kCoins; ++i) {
        // Coins stand 45 degrees apart on a radius of 380: coin 0 at {380, 0}, coin 2 at about {0,
        // 380}. Their inner edge is at 358, outside the big glimbo's half width of 310.
        const float angle = 2 * std::numbers::pi_v<float> * float(i) / kCoins;
        GameObject& coin =
            Node("coin", &ring, {0.5f, 0.5f},
                 engine::Vec2{380 * std::cos(angle), 380 * std::sin(angle)}, {44, 44});
        engine::Image& image = coin.AddComponent<engine::Image>();
        image.texture = face;
        // A coin must not take pointer hits, or it would catch taps meant for what lies beneath
        // it.
        image.raycastTarget = false;
    }
    ring.AddComponent<rotateglimbos>().a = true;
}

void Backdrop() {
    GameObject& sky = Fill("background", nullptr);
    Shape(sky, engine::ImageShape::Rectangle, Color::Rgb(0x1f7a8c)).gradient =
        engine::Image::Gradient{kSea, engine::GradientDirection::Vertical};
    // An ellipse centred 120 above the bottom edge and 350 in half height, so its crest stands 470
    // above the edge and its lower part falls below the screen.
    Shape(Node("hill", &sky, {0.5f, 0}, {0, 120}, {1600, 700}), engine::ImageShape::Circle,
          Color::Rgb(0x2a9d8f, 0.8f));
    GameObject& halo = Node("portalHalo", &sky, {0.5f, 0.5f}, {0, 40}, {900, 900});
    engine::Image& ring = Shape(halo, engine::ImageShape::Circle, kMint.WithAlpha(0.12f));
    ring.outline = engine::Image::Outline{kMint.WithAlpha(0.35f), 10};
    halo.AddComponent<Portal>();
    // The moon goes dark while the disco party lights the sky.
    GameObject& moon = Node("moon", &sky, {1, 1}, {-75, -360}, {70, 70});
    moon.AddComponent<checkDiscoMode>().sprite =
        engine::RefTo(&Shape(moon, engine::ImageShape::Circle, Color::White()));
    CoinRing();
}

// Squashes flat and springs back on each tap.
void Squash(GameObject& glimbo, animatedGlimbo& animated) {
    auto& animator = glimbo.AddComponent<engine::Animator>();
    animator.AddState({"idle", 1, true, [](GameObject& object, float) {
                           object.rect().localScale = {1, 1};
                       }});
    animator.AddState({"tapped", 0.18f, false, [](GameObject& object, float t) {
                           // The sine is 0 at both ends and 1 in the middle, so the shape begins
                           // and ends at its normal size and joins idle without a jump. At the
                           // midpoint it is 1.12 wide and 0.88 high.
                           const float squash = std::sin(t * std::numbers::pi_v<float>) * 0.12f;
                           object.rect().localScale = {1 + squash, 1 - squash};
                       }});
    animator.AddTransition({"", "tapped", {engine::Animator::Condition::Trigger("tapped")}});
    // No condition is needed here: the squash plays out its 0.18 seconds and falls back to idle.
    animator.AddTransition({"tapped", "idle", {}, true});
    animated.thisAnimator = engine::RefTo(&animator);
}

void BigGlimbo(gamemangerscript& manager) {
    // Ses2Katana finds this object by the name ClickGlimbo among the roots, so both the name and
    // the null parent have to stay as they are.
    GameObject& glimbo = GlimboPicture("ClickGlimbo", nullptr, {0, 40}, 620);
    Squash(glimbo, glimbo.AddComponent<animatedGlimbo>());
    glimbo.AddComponent<engine::KeyTap>().key = "space";
    const Operation tap = GLIMBO_OP(manager, ClickGlimbo);
    glimbo.AddComponent<engine::Button>().onClick.AddListener(tap.call);
    manager.center = {0, 200};
    manager.area = {420, 160};
    // A builder and not an object, because each popup needs a coin and a goupandfade of its own.
    // It captures nothing, so it does not depend on this function's locals.
    manager.clickAmount = [](GameObject* parent) -> GameObject& {
        GameObject& popup = Node("clickAmount", parent, {0.5f, 0.5f}, {0, 0}, {80, 80});
        engine::Image& coin = Shape(popup, engine::ImageShape::Circle, palette::kGold);
        coin.outline = engine::Image::Outline{Color::Rgb(0xb8860b), 5};
        // The field takes the general Graphic type, which lets the same component fade a coin here
        // and a text label in PlayBar.
        popup.AddComponent<goupandfade>().sr = engine::RefTo<engine::Graphic>(&coin);
        return popup;
    };
}

// A greeting on the first visit of a run: closed by its button or the S key.
void Intro(gamemangerscript& manager) {
    GameObject& intro = Node("animationObj", nullptr, {0.5f, 0.5f}, {0, -420}, {820, 120});
    Rounded(intro, Color::Rgb(0x000000, 0.35f), 40);
    Text(Node("welcome", &intro, {0, 0.5f}, {330, 0}, {620, 100}), Say("s2 welcome"), 40, kMint,
         Alignment::MiddleCenter, true);
    // The closer sits on the greeting's root object, not on the button, so closing concerns the
    // whole greeting.
    auto& closer = intro.AddComponent<DestroyWithButtonv2>();
    intro.AddComponent<destroyOnKeyPress>();
    OpButton(Bind(closer, "DestroyWithButtonv2.Close", &DestroyWithButtonv2::Close), &intro,
             {1, 0.5f}, {-80, 0}, {110, 90}, "\u2715", palette::kBerry);
    manager.animationObj = engine::RefTo(&intro);
}

// The hint slides in under the counter, waits, then hurries off to the side.
void TapHint() {
    // Starts at x -1100, where the 700-wide hint has its right edge at -750 from the centre. The y
    // of -450 is repeated in both stops below; a different value in one of them would make the
    // hint slide at a slant.
    GameObject& hint = Node("textAnimation", nullptr, {0.5f, 1}, {-1100, -450}, {700, 70});
    Text(hint, Say("s2 tap hint"), 44, palette::kCream, Alignment::MiddleCenter, true);
    auto& slide = hint.AddComponent<textAnimation>();
    slide.pos1 = {-20, -450};
    slide.pos2 = {1200, -450};
    slide.offTimer = 5;
    slide.speed = 1800;
}

void Counters(gamemangerscript& manager) {
    GameObject& panel = Node("counterPanel", nullptr, {0.5f, 1}, {0, -190}, {960, 230});
    Rounded(panel, Color::Rgb(0x000000, 0.3f), 50);
    engine::Label& amount = Text(Node("amountText", &panel, {0.5f, 0.5f}, {0, 30}, {900, 110}), "",
                                 72, palette::kGold, Alignment::MiddleCenter, true);
    // A balance can grow very long. Without wrapping and with best fit on, it shrinks to stay on a
    // single line instead of spilling over the prestige text below.
    amount.wordWrap = false;
    amount.bestFit = true;
    manager.amount = engine::RefTo(&amount);
    auto& prestige = panel.AddComponent<prestigeReader>();
    prestige.text.push_back(engine::RefTo(
        &Text(Node("prestigeReader.text:0", &panel, {0.5f, 0.5f}, {0, -60}, {400, 60}), "", 44,
              kMint, Alignment::MiddleCenter, true)));
}

void PlayBar() {
    GameObject& bar = Node("theSlider", nullptr, {0.5f, 1}, {0, -360}, {760, 44});
    Rounded(bar, Color::Rgb(0x000000, 0.35f), 22);
    // The fill is created before the level text, so the text is the later child of the bar and is
    // not hidden by the fill as it grows.
    engine::Image& fill = Rounded(Fill("fill", &bar), kMint, 22);
    auto& slider = bar.AddComponent<engine::Slider>();
    // The bar only displays progress, so the player must not be able to drag it.
    slider.interactable = false;
    slider.fillImage = engine::RefTo(&fill);
    auto& play = bar.AddComponent<playSlider>();
    play.theSlider = engine::RefTo(&slider);
    play.leveltext = engine::RefTo(&Text(Node("leveltext", &bar, {0.5f, 0.5f}, {0, 0}, {700, 44}),
                                         "", 32, Color::White(), Alignment::MiddleCenter, true));
    play.allx2Obj = [](GameObject* parent) -> GameObject& {
        // Uses the bar's own anchor and height. The bar is 760 wide and ends at x 380, so a sign
        // centred at 400 sits over its right end.
        GameObject& sign = Node("allx2Obj", parent, {0.5f, 1}, {400, -360}, {120, 80});
        engine::Label& label = Text(sign, "x2", 56, palette::kGold, Alignment::MiddleCenter, true);
        auto& rise = sign.AddComponent<goupandfade>();
        rise.floatspeed = 40;
        rise.destroydat = 3;
        rise.sr = engine::RefTo<engine::Graphic>(&label);
        return sign;
    };
}

// The TV plays the video; the ad service's reward for it is the television's own.
void Television() {
    GameObject& tv = GameObject::Create("VideoAds4");
    auto& ads = tv.AddComponent<VideoAds4>();
    // The ad service is looked up at the moment of the press, not while the scene is built. If
    // there is none by then, the press does nothing.
    const Operation watch{"RewardPlayer", [] {
                              if (AdsManager* adverts = AdsManager::Instance()) {
                                  adverts->ShowRewardedAd("season2glimbos");
                              }
                          }};
    engine::Button& button =
        OpButton(watch, nullptr, {1, 0.5f}, {-100, -560}, {150, 130}, "\u25b6", kCoral);
    AdInfoButton(FamilyNotice(), button.gameObject());
    GameObject& shown = Node("rewardtextOb", nullptr, {0.5f, 0.5f}, {0, 420}, {900, 90});
    // The component receives the text and its object separately, so it can change the wording
    // through one and switch the whole line through the other.
    ads.sr = engine::RefTo(&Text(shown, "", 52, palette::kGold, Alignment::MiddleCenter, true));
    ads.rewardtextOb = engine::RefTo(&shown);
}

// A covering screen that stays up until the next scene replaces this one.
GameObject& Cover(const std::string& name, const std::string& captionKey) {
    GameObject& cover = Fill(name, nullptr);
    // The highest order used among the builders here, above the side panel at 20, the information
    // panel at 40 and gcanv at 45, so the cover hides them all.
    cover.AddComponent<engine::SortingGroup>().sortingOrder = 60;
    // Taking pointer hits keeps the buttons under the cover from being pressed while the scene
    // changes.
    Shape(cover, engine::ImageShape::Rectangle, kSea).raycastTarget = true;
    Text(Node("caption", &cover, {0.5f, 0.5f}, {0, 0}, {900, 120}), Say(captionKey), 64,
         palette::kCream, Alignment::MiddleCenter, true);
    // Built complete but switched off; the caller stores it as an ending for its component to
    // show.
    cover.SetActive(false);
    return cover;
}

// Power accrues while this screen is up too; a notice beside the ways out says when it is full.
void PowerCounter() {
    auto& power = GameObject::Create("pwManager").AddComponent<pwManager>();
    // Tells the component that it runs in this scene, where a notice exists for it to use.
    power.isInMainScene = true;
    GameObject& notice = Node("powerNotice", nullptr, {1, 0}, {-160, 110}, {280, 120});
    Rounded(notice, Color::Rgb(0x000000, 0.45f), 30);
    Text(notice, Say("s2 power full"), 30, palette::kGold, engine::Alignment::MiddleCenter, true);
    // Hidden last, once its text is in place, so nothing shows before the component decides to.
    notice.SetActive(false);
    power.powerNotice = engine::RefTo(&notice);
}

// Each way out pairs an operation with a cover of its own, since the captions differ: one says
// loading, the other going home. The buttons are bound to components on separate root objects,
// which have to live as long as the buttons do.
void Ways() {
    auto& map = GameObject::Create("opentreasuremap").AddComponent<opentreasuremap>();
    OpButton(Bind(map, "opentreasuremap.open", &opentreasuremap::open), nullptr, {0, 0.5f},
             {140, -560}, {240, 130}, Say("s2 village"), Color::Rgb(0xc08552));
    map.ending = engine::RefTo(&Cover("treasureCover", "loading"));
    auto& back = GameObject::Create("backtogame").AddComponent<backtogame>();
    OpButton(Bind(back, "backtogame.open", &backtogame::open), nullptr, {0, 0}, {150, 110},
             {240, 110}, Say("s2 season 3"), palette::kBerry);
    back.ending = engine::RefTo(&Cover("backCover", "going home"));
    PowerCounter();
}

void RewardScreen(gamemangerscript& manager) {
    // The screen is built only when the manager calls this, under the parent it passes in. The
    // lambda captures nothing; the closer and its button are created anew for each screen.
    manager.rewardScreen = [](GameObject* parent) -> GameObject& {
        GameObject& screen = Fill("rewardScreen", parent);
        // The dimmed sheet takes pointer hits, so while the screen is up a tap outside the card
        // does not reach the game.
        Shape(screen, engine::ImageShape::Rectangle, Color::Rgb(0x000000, 0.6f)).raycastTarget =
            true;
        GameObject& card = Node("card", &screen, {0.5f, 0.5f}, {0, 0}, {820, 600});
        Rounded(card, palette::kPanel, 50).outline = engine::Image::Outline{palette::kGold, 6};
        Text(Node("thanksForRating", &card, {0.5f, 0.5f}, {0, 140}, {740, 200}),
             Say("s2 rating reward"), 48, palette::kCream);
        // Placed on the screen and not on the card, so that the dimmed sheet belongs to what the
        // closer works on.
        auto& closer = screen.AddComponent<DestroyWithButton>();
        closer.reward = kRatingReward;
        OpButton(GLIMBO_OP(closer, Close), &card, {0.5f, 0.5f}, {0, -170}, {420, 130},
                 "+" + std::to_string(kRatingReward), palette::kLime);
        return screen;
    };
}

// The menu's contents; the store's half comes with the shop.
GameObject& MenuContent(GameObject& panel, gamemangerscript& manager, UIScript& ui) {
    GameObject& menu = Fill("menu", &panel);
    const float x = 0;
    float y = 560;
    // Each call places a button at the current y and then moves y down by 150. The buttons are 120
    // high, which leaves gaps of 30, and the seven rows run from 560 to -340. The order of the
    // calls is therefore the order on screen.
    auto row = [&](const Operation& operation, const std::string& caption,
                   Color color) -> engine::Button& {
        engine::Button& button =
            OpButton(operation, &menu, {0.5f, 0.5f}, {x, y}, {640, 120}, caption, color);
        y -= 150;
        return button;
    };
    row(GLIMBO_OP(manager, thank), Say("s2 thank"), palette::kBerry);
    row(GLIMBO_OP(manager, RateApp), Say("s2 rate"), palette::kGold);
    // This caption is left empty because its wording depends on the current setting. The manager
    // gets the button's own label and fills it in.
    engine::Button& graphics = row(GLIMBO_OP(manager, Graphics), "", palette::kSky);
    manager.graphText =
        engine::RefTo(graphics.gameObject().GetComponentInChildren<engine::Label>());
    row(GLIMBO_OP(manager, openPower), Say("s2 factory"), kCoral);
    row(GLIMBO_OP(manager, Openstocks), Say("s2 stocks"), kMint);
    row(GLIMBO_OP(manager, Credits), Say("s2 credits"), palette::kLime);
    row(GLIMBO_OP(manager, openInformationPanel), Say("s2 information"), palette::kSky);
    // Follows the rows automatically: after seven of them y is -490, which puts this group at
    // -530. Adding a row pushes it down by 150.
    GameObject& signedIn = Node("signedIn", &menu, {0.5f, 0.5f}, {0, y - 40}, {640, 200});
    OpButton(GLIMBO_OP(ui, ShowLeaderboards), &signedIn, {0.5f, 1}, {0, -60}, {640, 110},
             Say("s2 leaderboards"), palette::kGold);
    OpButton(GLIMBO_OP(ui, ShowAchievements), &signedIn, {0.5f, 0}, {0, 45}, {640, 110},
             Say("s2 achievements"), palette::kGold);
    // Despite the field's name, it is given the group holding both the leaderboards and
    // achievements buttons, so one switch covers the two.
    menu.AddComponent<checkforlogin>().leaderboard = engine::RefTo(&signedIn);
    auto& count = menu.AddComponent<countDaGlimbos>();
    count.glimbos = engine::RefTo(
        &Text(Node("glimbos", &menu, {0.5f, 0}, {0, 80}, {640, 70}), "", 40, palette::kCream));
    return menu;
}

void SidePanel(gamemangerscript& manager, UIScript& ui) {
    // Anchored to the right edge and 720 wide, so at x 380 its left side is 20 units off screen.
    // The target of -380 brings it fully into view with a margin of 20 on the right. Changing the
    // width means changing both positions.
    GameObject& panel = Node("sidePanel", nullptr, {1, 0.5f}, {380, 0}, {720, 1500});
    panel.AddComponent<engine::SortingGroup>().sortingOrder = 20;
    Rounded(panel, Color::Rgb(0x0b3440, 0.95f), 40).raycastTarget = true;
    auto& slide = panel.AddComponent<whenTheStoreIsClicked>();
    slide.target = {-380, 0};
    // Slot 0 is the menu and slot 1 the store. Ses2Shop reads slot 1 to place its rows, so the
    // order is fixed.
    slide.hg[0] = engine::RefTo(&MenuContent(panel, manager, ui));
    GameObject& store = Fill("store", &panel);
    Text(Node("storeTitle", &store, {0.5f, 1}, {0, -100}, {600, 90}), Say("s2 store"), 60,
         palette::kGold, Alignment::MiddleCenter, true);
    GameObject& balance = Node("checkAmount", &store, {0.5f, 1}, {0, -190}, {600, 70});
    balance.AddComponent<checkAmount>().label =
        engine::RefTo(&Text(balance, "", 48, palette::kCream, Alignment::MiddleCenter, true));
    slide.hg[1] = engine::RefTo(&store);
    // Both opening buttons have no parent, so they stay in place while the panel slides; as its
    // children they would start off screen along with it.
    slide.storeButton =
        engine::RefTo(&OpButton(GLIMBO_OP(slide, openPanel), nullptr, {1, 1}, {-100, -470},
                                {150, 120}, "\u2605", palette::kGold));
    slide.hamburgerButton =
        engine::RefTo(&OpButton(GLIMBO_OP(slide, hamOpen), nullptr, {0, 1}, {100, -470}, {150, 120},
                                "\u2261", palette::kSky));
    // Has to be set before Ses2Shop runs, since the shop reaches the store page through this
    // reference.
    manager.sidePanel = engine::RefTo(&slide);
}

GameObject& Page(const std::string& name, GameObject& card, const std::string& textKey) {
    // Both pages take the same place on the card, so they would overlap if shown together. It is
    // up to the page handler to show one at a time.
    GameObject& page = Node(name, &card, {0.5f, 0.5f}, {0, 120}, {800, 560});
    Text(page, Say(textKey), 42, palette::kCream);
    return page;
}

// Two pages on how season 2 plays.
GameObject& InformationPanel(gamemangerscript& manager) {
    GameObject& info = Fill("informationpanel", nullptr);
    // Above the side panel's 20, because the button that opens this panel is in that menu and the
    // panel has to cover it.
    info.AddComponent<engine::SortingGroup>().sortingOrder = 40;
    Shape(info, engine::ImageShape::Rectangle, Color::Rgb(0x000000, 0.7f)).raycastTarget = true;
    GameObject& card = Node("card", &info, {0.5f, 0.5f}, {0, 0}, {900, 1000});
    Rounded(card, palette::kPanel, 50);
    auto& pages = card.AddComponent<pageHandler>();
    // The order in this list is the reading order that the back and next buttons step through.
    pages.pageObj = {engine::RefTo(&Page("pageObj:0", card, "s2 information text")),
                     engine::RefTo(&Page("pageObj:1", card, "s2 information text 2"))};
    OpButton(GLIMBO_OP(pages, prev), &card, {0, 0}, {170, 250}, {260, 110}, Say("s2 back"),
             palette::kSky);
    OpButton(GLIMBO_OP(pages, next), &card, {1, 0}, {-170, 250}, {260, 110}, Say("s2 next"),
             palette::kSky);
    OpButton(GLIMBO_OP(manager, closeInformationPanel), &card, {0.5f, 0}, {0, 100}, {420, 110},
             Say("close"), palette::kBerry);
    // Switched off only after everything is attached; the manager keeps the reference and closes
    // the panel again through its own operation.
    info.SetActive(false);
    return info;
}

void Panels(gamemangerscript& manager) {
    GameObject& thanks = Node("thanks", nullptr, {0.5f, 0.5f}, {0, -520}, {900, 140});
    Rounded(thanks, palette::kBerry, 40);
    Text(thanks, Say("s2 thanks"), 48, Color::White(), Alignment::MiddleCenter, true);
    manager.thanks = engine::RefTo(&thanks);

    manager.informationpanel = engine::RefTo(&InformationPanel(manager));
    // The reference is stored first because the next line reaches the object through it. Order 45
    // puts what hangs under gcanv above the information panel at 40 but below the covers at 60. By
    // contrast, canv gets no sorting group.
    manager.gcanv = engine::RefTo(&Fill("gcanv", nullptr));
    manager.gcanv->AddComponent<engine::SortingGroup>().sortingOrder = 45;
    manager.canv = engine::RefTo(&Fill("canv", nullptr));
}

// Free glimbos for whoever builds the game, never in a player's copy.
void DeveloperPanel() {
    // A missing setting counts as false, and then the panel is not created at all, so there is no
    // hidden button left to switch on.
    if (!engine::Settings::GetBool("developerPanel", false)) {
        return;
    }
    GameObject& panel = Node("dev", nullptr, {0.5f, 0}, {0, 260}, {500, 100});
    auto& developer = panel.AddComponent<dev>();
    developer.prestigeText = engine::RefTo(
        &Text(Node("devPrestige", &panel, {0, 0.5f}, {80, 0}, {150, 80}), "", 36, Color::White()));
    OpButton(GLIMBO_OP(developer, addsomemore), &panel, {1, 0.5f}, {-150, 0}, {280, 90}, "+10000",
             palette::kLime);
}

}  // namespace

// The order of the calls matters. BigGlimbo precedes Ses2Katana, which searches for the glimbo by
// name, and SidePanel precedes Ses2Shop, which dereferences manager.sidePanel. The manager and the
// UI script come before everything because buttons are bound to them by reference.
void BuildSes2() {
    GameObject& controller = GameObject::Create("gamemangerscript");
    auto& manager = controller.AddComponent<gamemangerscript>();
    controller.AddComponent<ManagerScript>();
    auto& ui = controller.AddComponent<UIScript>();
    SceneAudio(MusicTracks::Normal());

    Backdrop();
    Ses2Goals();
    Intro(manager);
    TapHint();
    Counters(manager);
    PlayBar();
    BigGlimbo(manager);
    Ses2Katana();
    Ses2Camera();
    Television();
    Ways();
    Panels(manager);
    RewardScreen(manager);
    SidePanel(manager, ui);
    // The shop is built as an argument, so it exists with all its rows before the events that
    // depend on it are set up.
    Ses2Events(Ses2Shop(manager), manager);
    CouponPanel(manager);
    DeveloperPanel();
    DailyRewards();
    Season2Gifts();
    NotificationPanel(false);
}

}  // namespace game::scenes
