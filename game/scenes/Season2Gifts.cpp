/*
 * Builds two separate parts of the season-2 main scene: a card with a gift or news page, and a
 * screen with two download buttons. Each part creates its objects first and then stores references
 * to them in its component, claimGift or ClaimFreeGlimbos, which the buttons call through bound
 * operations. The animations are functions of a state's progress t, and flags on the animator move
 * them from state to state. The thank-you screen is passed on as a template and is built only when
 * that is called.
 */
#include "game/scenes/Season2Gifts.h"

#include <cmath>
#include <string>

#include "engine/core/Settings.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/SortingGroup.h"
#include "game/scenes/MiniGamePieces.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/Season2Pieces.h"
#include "game/scenes/art/GiftPicture.h"
#include "game/scenes/art/GlimboPicture.h"
#include "game/season2/ClaimFreeGlimbos.h"
#include "game/season2/DestroyWithButton.h"
#include "game/season2/claimGift.h"

namespace game::kit {
namespace {

using engine::Alignment;
using engine::Color;
using engine::GameObject;

constexpr float kGiftWidth = 340;
// Used both for the amount set on the component and for the "+5000" on the thank-you button, so
// the two cannot differ.
constexpr std::int32_t kDownloadReward = 5000;
const Color kHolly = Color::Rgb(0xc8102e);

// Closed it bobs; opening shakes harder until the lid flies off; open, the light turns.
void GiftAnimation(GameObject& gift, claimGift& panel) {
    // Both parts are used below without a check, so the picture must contain children named "lid"
    // and "surprise".
    GameObject* lid = gift.Find("lid");
    GameObject* surprise = gift.Find("surprise");
    // The resting place is read once, and each frame sets the lid to it plus an offset, so the
    // movement does not add up over time.
    const engine::Vec2 lidAt = lid->rect().anchoredPosition;
    auto& animator = gift.AddComponent<engine::Animator>();
    animator.AddState(
        {"closed", 1.6f, true, [lid, lidAt](GameObject&, float t) {
             // One full sine wave for t from 0 to 1, 6 up and 6 down, which ends where it began
             // and so loops without a jump.
             lid->rect().anchoredPosition = lidAt + engine::Vec2{0, 6 * std::sin(t * 6.2831853f)};
         }});
    animator.AddState({"opening", float(claimGift::kOpeningSeconds), false,
                       [lid, lidAt](GameObject& object, float t) {
                           // The swing widens with t up to 7 degrees, at about 14 swings over the
                           // whole state.
                           object.rect().rotation = 7 * t * std::sin(t * 90);
                           // The lid rests for the first 80 percent and then rises: at t = 0.9 it
                           // is 150 up, at t = 1 it is 300 up and gets hidden.
                           const float rise = std::max(0.0f, t - 0.8f) / 0.2f;
                           lid->rect().anchoredPosition = lidAt + engine::Vec2{0, 300 * rise};
                           lid->SetActive(t < 1);
                       }});
    animator.AddState({"opened", 8, true, [lid, surprise](GameObject& object, float t) {
                           // The shaking can stop at an angle, about 6 degrees at t = 1, so the
                           // gift is set upright again.
                           object.rect().rotation = 0;
                           lid->SetActive(false);
                           surprise->SetActive(true);
                           surprise->rect().rotation = -45 * t;
                       }});
    animator.AddTransition({"closed", "opening", {engine::Animator::Condition::If("open")}});
    // Has no condition, so no flag needs to be set for the opened state to follow.
    animator.AddTransition({"opening", "opened", {}, true});
    panel.giftanimator = engine::RefTo(&animator);
}

// Each field gets a source of its own, at the default volume of 1.
void GiftSounds(claimGift& panel) {
    panel.auid = Season2Sound("special");
    panel.fireworkSound = Season2Sound("firework");
    panel.auid2 = Season2Sound("jingle");
    panel.monkeSound = Season2Sound("monkey");
    panel.auid3 = Season2Sound("click");
}

void TitleBanner(GameObject& card, claimGift& panel) {
    GameObject& banner = Node("titleImg", &card, {0.5f, 1}, {0, -20}, {760, 130});
    // A radius of 65 is half the banner's height, which makes its ends round.
    panel.titleImg = engine::RefTo(&Rounded(banner, kHolly, 65));
    banner.GetComponent<engine::Image>()->outline = engine::Image::Outline{palette::kGold, 6};
    // The holly red comes first, matching the colour the banner starts with.
    panel.themeSprites = {kHolly, Color::Rgb(0x1f7a8c)};
    // Starts empty; the label is handed to the panel so that its text can be set later.
    panel.title = engine::RefTo(
        &Text(Fill("title", &banner), "", 64, palette::kCream, Alignment::MiddleCenter, true));
}

// The text and the picture both go into msgs, in the order their names give, so the page can be
// handled as one list.
void NewsPage(GameObject& card, claimGift& panel) {
    GameObject& text = Node("msgs:0", &card, {0.5f, 0.5f}, {0, 40}, {760, 420});
    Text(text, Say("s2 news text"), 44, palette::kCream);
    panel.msgs.push_back(engine::RefTo(&text));
    panel.msgs.push_back(engine::RefTo(&GlimboPicture("msgs:1", &card, {0, 330}, 150)));
}

void GiftPanel() {
    auto& panel = GameObject::Create("claimGift").AddComponent<claimGift>();
    // The second argument is the fallback: without the setting, the offer counts as over.
    panel.xmasIsover = engine::Settings::GetBool("christmasOfferOver", true);
    GameObject& card = DimmedCard("panel", 50, {880, 1080});
    card.rect().anchoredPosition = {0, 0};
    // The reference is to the card's parent, not the card, so that what surrounds the card goes
    // with it.
    panel.panel = engine::RefTo(card.parent());
    TitleBanner(card, panel);
    NewsPage(card, panel);
    GameObject& gift = GiftPicture("gift", &card, {0, 60}, kGiftWidth);
    // Hidden at first; the panel holds the reference needed to show it.
    gift.SetActive(false);
    panel.gift = engine::RefTo(&gift);
    GiftAnimation(gift, panel);
    engine::Button& button = OpButton(GLIMBO_OP(panel, ClaimReward), &card, {0.5f, 0}, {0, 130},
                                      {460, 150}, "", palette::kLime);
    // The button is made with an empty caption, and its label is looked up here, renamed and given
    // to the panel. This relies on ButtonFace putting a label below the button.
    engine::Label* caption = button.gameObject().GetComponentInChildren<engine::Label>();
    caption->gameObject().name = "claimButtontext";
    panel.claimButtontext = engine::RefTo(caption);
    panel.claimButton = engine::RefTo(&button);
    GiftSounds(panel);
}

// The returned function captures nothing, so it can be called at any later time and builds a fresh
// screen under the given parent.
engine::Template DownloadReward() {
    return [](GameObject* parent) -> GameObject& {
        GameObject& screen = Fill("downloadReward", parent);
        Shape(screen, engine::ImageShape::Rectangle, Color::Rgb(0x000000, 0.6f)).raycastTarget =
            true;
        GameObject& card = Node("card", &screen, {0.5f, 0.5f}, {0, 0}, {820, 600});
        Rounded(card, palette::kPanel, 50).outline = engine::Image::Outline{palette::kGold, 6};
        GlimboPicture("rewardGlimbo", &card, {0, 190}, 130);
        Text(Node("downloadThanks", &card, {0.5f, 0.5f}, {0, 20}, {740, 180}),
             Say("s2 download reward"), 46, palette::kCream);
        // The component sits on the full screen, not on the card, so closing concerns the shade
        // and the card together.
        auto& closer = screen.AddComponent<DestroyWithButton>();
        closer.isAReward = false;  // paid as it appears
        OpButton(GLIMBO_OP(closer, Close), &card, {0.5f, 0.5f}, {0, -180}, {420, 130},
                 "+" + std::to_string(kDownloadReward), palette::kLime);
        return screen;
    };
}

// Springs up over the information panel, and shrinks away as it closes.
void DownloadAnimation(GameObject& card, ClaimFreeGlimbos& downloads) {
    auto& animator = card.AddComponent<engine::Animator>();
    animator.AddState({"shown", 0.25f, false, [](GameObject& object, float t) {
                           // Grows from 0.8 to 1, passing 0.9 halfway. The min holds the final
                           // size should t run past 1.
                           const float scale = 0.8f + 0.2f * std::min(t, 1.0f);
                           object.rect().localScale = {scale, scale};
                       }});
    animator.AddState({"closing", 0.25f, false, [](GameObject& object, float t) {
                           // Shrinks from 1 to 0.6. This only scales the card; at the end it is
                           // still active.
                           const float scale = 1 - 0.4f * std::min(t, 1.0f);
                           object.rect().localScale = {scale, scale};
                       }});
    animator.AddTransition({"shown", "closing", {engine::Animator::Condition::If("close")}});
    // Leads back once "close" is false again, so the same card can be shown repeatedly.
    animator.AddTransition({"closing", "shown", {engine::Animator::Condition::If("close", false)}});
    downloads.th = engine::RefTo(&animator);
}

void DownloadScreen() {
    GameObject& screen = Fill("ClaimFreeGlimbos", nullptr);
    screen.AddComponent<engine::SortingGroup>().sortingOrder = 42;
    auto& downloads = screen.AddComponent<ClaimFreeGlimbos>();
    // The order matters: the buttons below pass 0 and 1, for the first and the second address.
    downloads.urls = {engine::Settings::GetString("otherGameUrl"),
                      engine::Settings::GetString("moreGamesUrl")};
    downloads.rewardScreen = DownloadReward();
    downloads.reward = kDownloadReward;
    GameObject& card = Node("downloads", &screen, {0.5f, 1}, {0, -235}, {900, 400});
    Rounded(card, palette::kPanel, 50).outline = engine::Image::Outline{palette::kGold, 6};
    // The screen around the card has no image of its own, so only the card and its buttons stop
    // taps.
    card.GetComponent<engine::Image>()->raycastTarget = true;
    Text(Node("downloadsTitle", &card, {0.5f, 1}, {0, -55}, {820, 70}), Say("s2 downloads title"),
         52, palette::kGold, Alignment::MiddleCenter, true);
    Text(Node("downloadsText", &card, {0.5f, 1}, {0, -145}, {820, 100}), Say("s2 downloads text"),
         36, palette::kCream);
    // The two buttons are 400 wide and centred 215 to either side, which leaves a gap of 30
    // between them.
    OpButton(GLIMBO_OP(downloads, HasDownload, 0), &card, {0.5f, 0}, {-215, 85}, {400, 120},
             Say("s2 download classic"), palette::kLime);
    OpButton(GLIMBO_OP(downloads, HasDownload, 1), &card, {0.5f, 0}, {215, 85}, {400, 120},
             Say("s2 download more"), palette::kSky);
    DownloadAnimation(card, downloads);
}

}  // namespace

void Season2Gifts() {
    GiftPanel();
    DownloadScreen();
}

}  // namespace game::kit
