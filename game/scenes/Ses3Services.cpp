/*
 * Builds two separate things: the leaderboard and achievement buttons with the components that
 * watch sign-in, and the promotion card at the bottom of a parent panel. The service components
 * sit on the scene's controller, while the buttons are root objects that those components refer
 * to. The card carries an ads component, which receives the three slides and the pointing hand and
 * whose methods the card's buttons call. Translatable captions are registered in LANGTextUIs
 * together with their keys.
 */
#include "game/scenes/Ses3Services.h"

#include <string>

#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/lang/LANGTextUIs.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/art/MedalPicture.h"
#include "game/services/AchievementManager.h"
#include "game/services/HideIf.h"
#include "game/services/PlayGamesScript.h"
#include "game/services/ads.h"
#include "game/services/checkforlogin.h"

namespace game::scenes {
namespace {

using namespace kit;
using engine::Alignment;
using engine::Color;
using engine::GameObject;

const Color kServices = Color::Rgb(0x7e57c2);

// The key doubles as the first text, and the pair pushed to the list ties the label to that key
// for later translation.
engine::Label& Localised(GameObject& object, const std::string& key, int size, Color color,
                         LANGTextUIs& labels) {
    engine::Label& label = Text(object, key, size, color, Alignment::MiddleCenter, true);
    labels.textUIs.push_back({key, engine::RefTo(&label)});
    return label;
}

// The three slides lie on the same spot and start hidden, so showing one means hiding the one
// before. Their index is shared by the keys, the colours and indexObject: slide 1 is "promo
// social" in sky blue. A further slide needs an entry in both arrays, a higher loop limit and room
// in indexObject.
void Slides(GameObject& card, ads& promotion, LANGTextUIs& labels) {
    const char* const keys[] = {"promo other game", "promo social", "promo classic"};
    const Color colors[] = {Color::Rgb(0xff8a65), palette::kSky, palette::kLime};
    for (int i = 0; i < 3; ++i) {
        GameObject& slide =
            Node("indexObject:" + std::to_string(i), &card, {0, 0.5f}, {270, 0}, {500, 120});
        Rounded(slide, colors[i].WithAlpha(0.35f), 30);
        Localised(Fill("caption", &slide), keys[i], 36, Color::White(), labels);
        slide.SetActive(false);
        promotion.indexObject[i] = engine::RefTo(&slide);
    }
}

// The member pointer is copied into the handler and called on the card's component, so one
// function serves both links.
void LinkButton(GameObject& card, const std::string& name, float y, const std::string& key,
                Color color, void (ads::*operation)(), ads& promotion, LANGTextUIs& labels) {
    engine::Button& button = CaptionButton(name, &card, {1, 0.5f}, {-175, y}, {200, 62}, key, color,
                                           [&promotion, operation] { (promotion.*operation)(); });
    labels.textUIs.push_back(
        {key, engine::RefTo(button.gameObject().Find("caption")->GetComponent<engine::Label>())});
}

}  // namespace

// The two buttons stand in the row of the news and video buttons, clear of the cabinets
// below them and of the level between them.
void Ses3Services(GameObject& controller, GameManager& manager) {
    auto& services = controller.AddComponent<PlayGamesScript>();
    controller.AddComponent<AchievementManager>();

    engine::Button& board =
        CaptionButton("OnShowLeaderBoard", nullptr, {0, 1}, {260, -560}, {130, 130}, "\u265b",
                      kServices, [&services] { services.OnShowLeaderBoard(); });
    // Hidden at first; the manager and a checkforlogin component both get a reference to it.
    board.gameObject().SetActive(false);
    manager.leaderboardIcon = engine::RefTo(&board.gameObject());

    engine::Button& medals =
        CaptionButton("ShowAchievementsUI", nullptr, {1, 1}, {-260, -560}, {130, 130}, "",
                      kServices, [] { PlayGamesScript::ShowAchievementsUI(); });
    MedalPicture("medal", &medals.gameObject(), {0, 0}, 80, "", true);
    // HideIf is pointed at the medals button alone, with its signed-out recheck switched on.
    auto& hideIf = controller.AddComponent<HideIf>();
    hideIf.notSignedInRecheck = true;
    hideIf.hide = engine::RefTo(&medals.gameObject());
    // One checkforlogin is added for each button, so the controller ends up with two. The field
    // named leaderboard holds the medals button in the second.
    for (GameObject* button : {&board.gameObject(), &medals.gameObject()}) {
        controller.AddComponent<checkforlogin>().leaderboard = engine::RefTo(button);
    }
}

void PromotionPanel(GameObject& parent, LANGTextUIs& labels) {
    GameObject& card = Node("ads", &parent, {0.5f, 0}, {0, 95}, {900, 150});
    Rounded(card, Color::Rgb(0x2d1b4e, 0.7f), 40).outline =
        engine::Image::Outline{palette::kGold, 5};
    // Added before the slides and buttons, which store references in it or call it.
    auto& promotion = card.AddComponent<ads>();
    Slides(card, promotion, labels);
    // At 36 and -36 with a height of 62, the two links leave a gap of 10 and stay inside the
    // card's 150.
    LinkButton(card, "OpenVusk", 36, "play", palette::kBerry, &ads::OpenVusk, promotion, labels);
    LinkButton(card, "OpenSocialPage", -36, "follow", kServices, &ads::OpenSocialPage, promotion,
               labels);
    GameObject& hint = Node("tapObj", &card, {1, 0.5f}, {-335, 0}, {56, 56});
    Text(hint, "\u261d", 54, palette::kGold);
    promotion.tapObj = engine::RefTo(&hint);
    // Inside the strip, clear of the panel's frame and of the link buttons.
    CaptionButton("close", &card, {1, 0.5f}, {-37, 0}, {50, 50}, "\u2715", Color::Rgb(0x555555),
                  [&promotion] { promotion.close(); });
}

}  // namespace game::scenes
