/*
 * Puts together a card for typing a coupon code and connects it to the component that sends the
 * code. The component is made first, because the card's field and send button call into it, and
 * the field is handed back to it by reference. The card is then hidden, and a button in the side
 * menu closes that menu and shows the card. The press handlers hold plain references to the
 * component and the panel, so both must live as long as the buttons do.
 */
#include "game/scenes/Ses2Coupon.h"

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/net/Url.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/SortingGroup.h"
#include "game/coupons/CouponBehaviour.h"
#include "game/scenes/SceneKit.h"
#include "game/season2/gamemangerscript.h"
#include "game/season2/whenTheStoreIsClicked.h"

namespace game::scenes {
namespace {

using namespace kit;
using engine::Alignment;
using engine::Color;
using engine::GameObject;

// The service refuses longer codes, so the field takes no more.
constexpr int kLongestCode = 64;
const Color kTicket = Color::Rgb(0xa77bf3);

// Typed text and hint are two separate labels of the same size inside the box. The field works
// through the references set here, so both labels must stay children that live as long as it does.
engine::InputField& CodeField(GameObject& card) {
    GameObject& box = Node("field", &card, {0.5f, 0.5f}, {0, 20}, {780, 140});
    engine::Image& face = Rounded(box, palette::kCream, 36);
    face.raycastTarget = true;
    face.outline = engine::Image::Outline{palette::kGold, 6};
    auto& field = box.AddComponent<engine::InputField>();
    field.characterLimit = kLongestCode;
    GameObject& typed = Node("text", &box, {0.5f, 0.5f}, {0, 0}, {720, 110});
    engine::Label& text = Text(typed, "", 52, palette::kInk, Alignment::MiddleCenter, true);
    // A 64-character code stays on one line instead of wrapping out of the 110-pixel box.
    text.wordWrap = false;
    field.textComponent = engine::RefTo(&text);
    GameObject& hint = Node("placeholder", &box, {0.5f, 0.5f}, {0, 0}, {720, 110});
    field.placeholder = engine::RefTo(&Text(
        hint, Say("s2 coupon hint"), 44, palette::kInk.WithAlpha(0.45f), Alignment::MiddleCenter));
    return field;
}

GameObject& Panel(CouponBehaviour& coupon) {
    // The dark sheet covers the whole screen and takes pointer hits, so a press beside the card
    // does not reach the scene behind it.
    GameObject& panel = Fill("couponPanel", nullptr);
    panel.AddComponent<engine::SortingGroup>().sortingOrder = 50;
    Shape(panel, engine::ImageShape::Rectangle, Color::Rgb(0x000000, 0.6f)).raycastTarget = true;
    // Above the middle, clear of a phone's on-screen keyboard.
    GameObject& card = Node("couponCard", &panel, {0.5f, 0.5f}, {0, 260}, {900, 640});
    Rounded(card, palette::kPanel, 50).outline = engine::Image::Outline{palette::kGold, 6};
    Text(Node("couponTitle", &card, {0.5f, 1}, {0, -90}, {640, 100}), Say("s2 coupon"), 64,
         palette::kGold, Alignment::MiddleCenter, true);
    // The handler captures the panel by reference; that holds because the button is a descendant
    // of the panel.
    ClosesOnEscape(CaptionButton("CloseCoupon", &card, {1, 1}, {-80, -80}, {100, 100}, "\u2715",
                                 palette::kBerry, [&panel] { panel.SetActive(false); }));
    engine::InputField& field = CodeField(card);
    coupon.field = engine::RefTo(&field);
    // Submitting from the field and pressing the send button end in the same SendCode call, so a
    // change to sending belongs there and not in either handler.
    field.onSubmit.AddListener([&coupon](const std::string&) { coupon.SendCode(); });
    engine::Button& send = OpButton(GLIMBO_OP(coupon, SendCode), &card, {0.5f, 0}, {0, 110},
                                    {560, 130}, Say("s2 coupon send"), palette::kLime);
    KeyHint(send.gameObject(), "return", "\u23ce");
    panel.SetActive(false);
    return panel;
}

// The menu makes way for the panel, so Escape closes the panel alone.
void OpenButton(gamemangerscript& manager, GameObject& panel) {
    // Either the side panel or its first entry may be absent. The error is then logged and the
    // coupon panel stays built but has no button to open it.
    whenTheStoreIsClicked* side = manager.sidePanel.get();
    GameObject* menu = side ? side->hg[0].get() : nullptr;
    if (!menu) {
        engine::Log::Error("CouponPanel: the side panel has no menu to open the coupons from");
        return;
    }
    // In the band above the menu's first row.
    CaptionButton("OpenCoupon", menu, {0.5f, 1}, {0, -65}, {640, 90}, Say("s2 coupon"), kTicket,
                  [side = engine::RefTo(side), &panel] {
                      // The side panel is held as a checked reference and tested at press time, so
                      // the coupon panel still opens if the side panel has gone by then.
                      if (side) {
                          side->Close();
                      }
                      panel.SetActive(true);
                  });
}

}  // namespace

void CouponPanel(gamemangerscript& manager) {
    // It gets an object of its own, not a place on the panel, so hiding the panel does not
    // deactivate it.
    auto& coupon = GameObject::Create("CouponBehaviour").AddComponent<CouponBehaviour>();
    coupon.dbURL = engine::JoinUrl(engine::Settings::GetString("couponHost"), "/coupon/");
    GameObject& panel = Panel(coupon);
    OpenButton(manager, panel);
}

}  // namespace game::scenes
