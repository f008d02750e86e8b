/*
 * Builds the family notice, a dimmed full-screen layer with a sheet of text and a close button,
 * and the small buttons that open it. The component sits on an object of its own, apart from the
 * layer it controls. FamilyNotice has to run first, because AdInfoButton needs the component it
 * returns.
 */
#include "game/scenes/FamilyNotice.h"

#include "engine/ui/Button.h"
#include "engine/ui/SortingGroup.h"
#include "game/scenes/SceneKit.h"
#include "game/services/familyPolicyWarningHelp.h"

namespace game::scenes {

using namespace kit;
using engine::Color;
using engine::GameObject;

familyPolicyWarningHelp& FamilyNotice() {
    auto& help =
        GameObject::Create("familyPolicyWarningHelp").AddComponent<familyPolicyWarningHelp>();
    GameObject& warning = Fill("warning", nullptr);
    warning.AddComponent<engine::SortingGroup>().sortingOrder = 60;
    // As a raycast target, the dimming layer catches taps around the sheet, so they do not reach
    // the buttons beneath.
    Shape(warning, engine::ImageShape::Rectangle, Color::Rgb(0x000000, 0.6f)).raycastTarget = true;
    GameObject& sheet = Node("warningSheet", &warning, {0.5f, 0.5f}, {0, 0}, {900, 760});
    Rounded(sheet, palette::kPanel, 60).outline = engine::Image::Outline{palette::kSky, 8};
    Text(Node("warningTitle", &sheet, {0.5f, 1}, {0, -90}, {780, 100}), Say("family title"), 64,
         palette::kSky, engine::Alignment::MiddleCenter, true);
    Text(Node("warningText", &sheet, {0.5f, 0.5f}, {0, 20}, {780, 380}), Say("family notice"), 44,
         palette::kCream);
    ClosesOnEscape(OpButton(GLIMBO_OP(help, Close), &sheet, {0.5f, 0}, {0, 100}, {320, 120},
                            Say("close"), palette::kLime));
    help.warning = engine::RefTo(&warning);
    return help;
}

void AdInfoButton(familyPolicyWarningHelp& notice, GameObject& advertButton) {
    engine::Button& info = OpButton(GLIMBO_OP(notice, ClickAds), &advertButton, {0, 0}, {-4, 4},
                                    {60, 60}, "?", palette::kSky);
    // Half of the button's 60, which turns the square into a circle.
    info.gameObject().GetComponent<engine::Image>()->cornerRadius = 30;
}

}  // namespace game::scenes
