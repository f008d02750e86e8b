/*
 * Lays out a week of reward cells with a message line and a close button, and hands the labels,
 * ticks and sounds to the dailyrewards component that drives them. The component sits on the panel
 * itself, so it has to exist before the cells and the message can register with it. The panel is
 * parked at the component's closed position and not deactivated, and opening and closing go
 * through the component's OpenMenu and CloseMenu.
 */
#include "game/scenes/Ses2Daily.h"

#include <string>

#include "engine/core/Settings.h"
#include "engine/net/Url.h"
#include "engine/ui/Button.h"
#include "engine/ui/SortingGroup.h"
#include "game/rewards/dailyrewards.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/Season2Pieces.h"

namespace game::scenes {
namespace {

using namespace kit;
using engine::Alignment;
using engine::Color;
using engine::GameObject;

const Color kCell = Color::Rgb(0x000000, 0.28f);
const Color kTick = Color::Rgb(0x34d399);
const std::string kFastForwardSign = "\u25b6\u25b6";

// One day of the week: its name, its prize, and the tick once the streak has reached it.
GameObject& DayCell(GameObject& card, dailyrewards& daily, int index, engine::Vec2 at) {
    // Indexes count from 0 and captions from 1, so index 0 reads as day 1. The index is also the
    // slot in the component's arrays, which ties a cell to its prize text and tick.
    GameObject& cell = Node("day:" + std::to_string(index), &card, {0.5f, 0.5f}, at, {200, 250});
    Rounded(cell, kCell, 30);
    Text(Node("dayName", &cell, {0.5f, 1}, {0, -45}, {190, 60}),
         Say("daily day") + std::to_string(index + 1), 34, palette::kCream, Alignment::MiddleCenter,
         true);
    GameObject& prize =
        Node("rewardPrizesText:" + std::to_string(index), &cell, {0.5f, 0.5f}, {0, -20}, {190, 70});
    // A day with a slot in rewardPrizesText gets an empty label for the component to fill. A day
    // past the end of that array gets the fixed fast-forward sign and another object name, since
    // no slot refers to it.
    if (index < int(daily.rewardPrizesText.size())) {
        daily.rewardPrizesText[index] =
            engine::RefTo(&Text(prize, "", 40, palette::kGold, Alignment::MiddleCenter, true));
    } else {
        prize.name = "fastForwardPrize";
        Text(prize, kFastForwardSign, 44, palette::kGold, Alignment::MiddleCenter, true);
    }
    GameObject& tick = Node("x:" + std::to_string(index), &cell, {0.5f, 0}, {0, 40}, {64, 64});
    Shape(tick, engine::ImageShape::Circle, kTick);
    Text(tick, "\u2714", 40, Color::White(), Alignment::MiddleCenter, true);
    tick.SetActive(false);
    // Unlike the prize text this has no bounds test: x needs an entry for each of the seven
    // indexes Panel passes.
    daily.x[index] = engine::RefTo(&tick);
    return cell;
}

void Message(GameObject& card, dailyrewards& daily) {
    // The second copy is the first's shadow, drawn under it.
    GameObject& shadow = Node("dailyrewards.text:1", &card, {0.5f, 1}, {4, -274}, {860, 150});
    daily.text[1] = engine::RefTo(
        &Text(shadow, "", 48, Color::Rgb(0x000000, 0.5f), Alignment::MiddleCenter, true));
    // The front text is a child of its shadow, so moving the shadow moves both. Its offset of -4,
    // 4 undoes the shadow's own shift: 4, -274 becomes 0, -270.
    GameObject& shown = Node("dailyrewards.text:0", &shadow, {0.5f, 0.5f}, {-4, 4}, {860, 150});
    daily.text[0] =
        engine::RefTo(&Text(shown, "", 48, palette::kCream, Alignment::MiddleCenter, true));
}

// Returns the panel object and passes the component out through made, which the caller needs for
// the wiring that follows.
GameObject& Panel(dailyrewards*& made) {
    GameObject& panel =
        Node("dailyrewards", nullptr, {0.5f, 0.5f}, dailyrewards::kClosed, {960, 1360});
    panel.AddComponent<engine::SortingGroup>().sortingOrder = 50;
    Rounded(panel, palette::kPanel, 50).outline = engine::Image::Outline{palette::kGold, 8};
    // The card takes pointer hits, so a press between its cells does not fall through to the
    // scene.
    panel.GetComponent<engine::Image>()->raycastTarget = true;
    auto& daily = panel.AddComponent<dailyrewards>();
    made = &daily;
    daily.panel = engine::RefTo(&panel);
    Text(Node("dailyTitle", &panel, {0.5f, 1}, {0, -110}, {800, 110}), Say("daily title"), 68,
         palette::kGold, Alignment::MiddleCenter, true);
    Message(panel, daily);
    for (int i = 0; i < 7; ++i) {
        // Four cells go in the top row and three in the lower one, each row centred. Days 0 to 3
        // get columns -1.5 to 1.5, so x runs -330, -110, 110, 330; days 4 to 6 get -1 to 1, so x
        // runs -220, 0, 220. Cells are 200 wide, which leaves 20 between neighbours.
        const bool top = i < 4;
        const float column = top ? float(i) - 1.5f : float(i - 4) - 1;
        DayCell(panel, daily, i, {column * 220, top ? 90.0f : -190.0f});
    }
    Text(Node("dailyRules", &panel, {0.5f, 0}, {0, 270}, {860, 130}), Say("daily rules"), 34,
         palette::kCream);
    ClosesOnEscape(OpButton(GLIMBO_OP(daily, CloseMenu), &panel, {0.5f, 0}, {0, 120}, {420, 110},
                            Say("close"), palette::kBerry));
    return panel;
}

// Shown beside the play-time bar while the item is owned: the bar fills twice as fast.
GameObject& FastForwardItem() {
    GameObject& item = Node("fastForwardObj", nullptr, {0.5f, 1}, {-450, -360}, {100, 70});
    Rounded(item, Color::Rgb(0x000000, 0.35f), 20);
    Text(item, kFastForwardSign, 36, palette::kGold, Alignment::MiddleCenter, true);
    // Starts hidden; the component receives a reference to it below.
    item.SetActive(false);
    return item;
}

}  // namespace

void DailyRewards() {
    dailyrewards* daily = nullptr;
    // Must come first: it sets daily, which the lines after it dereference.
    Panel(daily);
    // The host comes from the settings while the time zone is fixed in the path, so the request is
    // the same wherever the player is.
    daily->worldTimeUrl = engine::JoinUrl(engine::Settings::GetString("worldTimeHost"),
                                          "/api/timezone/Europe/Amsterdam");
    daily->fastForwardObj = engine::RefTo(&FastForwardItem());
    daily->claim = Season2Sound("glimbos_added");
    daily->fail = Season2Sound("loose");
    // Bottom right, beside the goals: the welcome banner's close button sits where the
    // right-hand column would have it.
    OpButton(GLIMBO_OP(*daily, OpenMenu), nullptr, {1, 0}, {-110, 110}, {190, 110},
             Say("daily open"), palette::kLime);
}

}  // namespace game::scenes
