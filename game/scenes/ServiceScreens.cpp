/*
 * Draws the achievement and leaderboard sheets, the banner for a new achievement and the notice
 * about a damaged profile. For a sheet, AsListed picks and orders the catalogue's entries, Sheet
 * builds the frame, and one row is made for each entry from the player's record, or from null if
 * there is none. The rows are filled once, so a later change in the profile shows only when the
 * sheet is built anew. Names of entries serve as text keys and object names, while their ids find
 * the records.
 */
#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/SortingGroup.h"
#include "game/core/AbbrevationUtility.h"
#include "game/lang/AppLanguage.h"
#include "game/rewards/NotificationManager.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/ServiceOverlays.h"
#include "game/scenes/art/MedalPicture.h"
#include "game/state/RunState.h"

namespace game::scenes {
namespace {

using namespace kit;
using engine::Alignment;
using engine::Color;
using engine::GameObject;
using services::ServiceEntry;

constexpr float kServiceRowHeight = 230;
// The middle of the first row, measured down from the top of the sheet's panel.
constexpr float kFirstRow = -300;
constexpr float kBannerSeconds = 3.5f;

// Hides kit::Say in this file, because a name in a nearer namespace wins over one brought in by
// the using directive.
std::string Say(const std::string& key) {
    return AppLanguage::GetLanguageKeyString(key);
}

// "2026-12-24" of an ISO time.
std::string DateOf(const std::string& isoTime) {
    // Without a 'T', find returns npos and the whole text is kept; an empty time gives an empty
    // date.
    return isoTime.substr(0, isoTime.find('T'));
}

const std::string& SignOf(const std::string& achievement) {
    // Static because the function returns a reference into the map, which must outlive the call.
    static const std::map<std::string, std::string> signs = {
        {"achievement_dev_supporter", "\u2665"}, {"achievement_glimbo_magic", "x2"},
        {"achievement_mechanic", "\u2699"},      {"achievement_full_days", "\u2600"},
        {"achievement_disco_time", "\u266a"},    {"achievement_glimbo_millionaire", "1M"}};
    static const std::string none = "?";
    auto it = signs.find(achievement);
    // An achievement without a sign of its own gets "?", so a new entry still has a medal to show.
    return it == signs.end() ? none : it->second;
}

// The season is read from the end of the name, such as "_season_2". One season-2 achievement lacks
// that ending and is named here, so a similar entry would have to be added too.
bool OfSeason(const std::string& entry, int season) {
    return entry.ends_with("_season_" + std::to_string(season)) ||
           (season == 2 && entry == "achievement_disco_time");
}

// The entries as a player meets them: first what they can earn, then those of a season
// they have never played; the season-1 boards, which nothing fills any more, not at all.
std::vector<ServiceEntry> AsListed(const std::vector<ServiceEntry>& entries) {
    std::vector<ServiceEntry> listed;
    // Works on a copy, so the catalogue keeps its own order and its season-1 entries.
    std::copy_if(entries.begin(), entries.end(), std::back_inserter(listed),
                 [](const ServiceEntry& entry) { return !OfSeason(entry.name, 1); });
    if (!state::Season2Played()) {
        // The stable form keeps the order within both groups: a, b_season_2, c becomes a, c,
        // b_season_2.
        std::stable_partition(listed.begin(), listed.end(),
                              [](const ServiceEntry& entry) { return !OfSeason(entry.name, 2); });
    }
    return listed;
}

// A full-screen sheet over the scene, with its title and a close button.
GameObject& Sheet(const std::string& name, const std::string& titleKey) {
    GameObject& sheet = Fill(name, nullptr);
    sheet.AddComponent<engine::SortingGroup>().sortingOrder = 250;
    Shape(sheet, engine::ImageShape::Rectangle, Color::Rgb(0x000000, 0.6f)).raycastTarget = true;
    GameObject& panel = Node("sheetPanel", &sheet, {0.5f, 0.5f}, {0, 0}, {1020, 1780});
    Rounded(panel, palette::kPanel, 64).outline = engine::Image::Outline{palette::kGold, 8};
    Text(Node("sheetTitle", &panel, {0.5f, 1}, {0, -110}, {760, 120}), Say(titleKey), 76,
         palette::kGold, Alignment::MiddleCenter, true);
    // Destroys the whole sheet, shade included. The lambda's reference to the sheet holds because
    // the button is part of that sheet.
    ClosesOnEscape(CaptionButton("CloseScreen:" + name, &panel, {1, 1}, {-90, -90}, {110, 110},
                                 "\u2715", palette::kBerry, [&sheet] { engine::Destroy(&sheet); }));
    return panel;
}

// Rows go down in steps of 230 and are 210 high, leaving gaps of 20: the middles are at -300,
// -530, -760. The panel is 1780 high and does not scroll, so six rows fit; a seventh would end at
// -1785. The row takes the entry's name, which Lines reads back.
GameObject& Row(GameObject& panel, const ServiceEntry& entry, int index) {
    GameObject& row =
        Node(entry.name, &panel, {0.5f, 1}, {0, kFirstRow - kServiceRowHeight * float(index)},
             {940, kServiceRowHeight - 20});
    Rounded(row, Color::Rgb(0x000000, 0.25f), 36);
    return row;
}

// Each line is named after its entry, so a player's session can read it.
void Lines(GameObject& row, const std::string& title, const std::string& detail,
           const std::string& status, Color statusColor) {
    const std::string& entry = row.name;
    // A box 700 wide with its middle at 560 begins 210 from the row's left edge, clear of the
    // medal or cup, which ends at 175 at most.
    Text(Node("name:" + entry, &row, {0, 1}, {560, -45}, {700, 60}), title, 44, Color::White(),
         Alignment::MiddleLeft, true);
    Text(Node("description:" + entry, &row, {0, 1}, {560, -105}, {700, 56}), detail, 34,
         palette::kCream, Alignment::MiddleLeft);
    Text(Node("status:" + entry, &row, {0, 1}, {560, -162}, {700, 50}), status, 34, statusColor,
         Alignment::MiddleLeft, true);
}

void AchievementRow(GameObject& panel, const ServiceEntry& entry, int index,
                    const services::AchievementRecord* record) {
    GameObject& row = Row(panel, entry, index);
    // A record alone is not enough, as it may exist before the achievement is completed. The check
    // also guards the reading of unlockedAt below, since record can be null.
    const bool earned = record && record->completed;
    MedalPicture("medal", &row, {-370, 0}, 150, SignOf(entry.name), earned);
    Lines(row, Say(entry.name), Say(entry.name + " desc"),
          earned ? Say("unlocked") + " " + DateOf(record->unlockedAt) : Say("locked"),
          earned ? palette::kLime : Color::Rgb(0xb0b0c0));
}

// A null record means no score: the cup turns grey, the status says so and the date stays empty.
void LeaderboardRow(GameObject& panel, const ServiceEntry& entry, int index,
                    const services::LeaderboardRecord* record) {
    GameObject& row = Row(panel, entry, index);
    GameObject& cup = Node("cup", &row, {0.5f, 0.5f}, {-370, 0}, {140, 140});
    Shape(cup, engine::ImageShape::Circle, record ? palette::kGold : Color::Rgb(0x8a8a9a));
    Text(Fill("emblem", &cup), "\u265b", 80, palette::kInk, Alignment::MiddleCenter, true);
    Lines(row, Say(entry.name),
          record ? Say("best") + " " + AbbrevationUtility::AbbreviateNumber(record->best)
                 : Say("no score yet"),
          record ? DateOf(record->at) : "", palette::kLime);
}

}  // namespace

void ShowAchievementsScreen(const services::LocalGameServices::Catalogue& catalogue,
                            const services::LocalProfile& profile) {
    GameObject& panel = Sheet("achievementsUI", "achievements");
    int index = 0;
    // The index counts listed entries, not catalogue positions, so entries left out by AsListed
    // leave no empty rows.
    for (const ServiceEntry& entry : AsListed(catalogue.achievements)) {
        AchievementRow(panel, entry, index++, profile.Achievement(entry.id));
    }
}

void ShowLeaderboardsScreen(const services::LocalGameServices::Catalogue& catalogue,
                            const services::LocalProfile& profile) {
    GameObject& panel = Sheet("leaderboardsUI", "leaderboard");
    int index = 0;
    for (const ServiceEntry& entry : AsListed(catalogue.leaderboards)) {
        LeaderboardRow(panel, entry, index++, profile.Leaderboard(entry.id));
    }
}

// Over the facts above the menu bar: clear of the messages that slide in at the top, and
// it lets taps through.
void ShowAchievementBanner(const ServiceEntry& achievement) {
    GameObject& banner = Node("achievementBanner", nullptr, {0.5f, 0}, {0, 300}, {940, 150});
    // Above the sheets at 250, so an achievement earned while one is open can still be seen, and
    // below the video at 300.
    banner.AddComponent<engine::SortingGroup>().sortingOrder = 260;
    Rounded(banner, palette::kPanel, 40).outline = engine::Image::Outline{palette::kGold, 6};
    MedalPicture("medal", &banner, {-385, 0}, 110, SignOf(achievement.name), true);
    Text(Node("bannerTitle", &banner, {0, 1}, {520, -42}, {760, 50}), Say("achievement unlocked"),
         34, palette::kGold, Alignment::MiddleLeft);
    Text(Node("bannerName", &banner, {0, 0}, {520, 50}, {760, 60}), Say(achievement.name), 44,
         Color::White(), Alignment::MiddleLeft, true)
        .bestFit = true;
    // The delay removes the banner with everything on it after 3.5 seconds, so no one needs to
    // keep a reference to it.
    engine::Destroy(&banner, kBannerSeconds);
}

void TellOfProfileDamage(services::LocalProfile::Damage damage) {
    using Damage = services::LocalProfile::Damage;
    NotificationManager* notifications = NotificationManager::Instance();
    // Without a notification manager the notice is dropped, not kept for later, so this has to be
    // called once a manager exists.
    if (!notifications || damage == Damage::None) {
        return;
    }
    // Every value other than None, Restored and Lost ends in the last message, and so would a
    // value added to the enum later.
    const char* key = damage == Damage::Restored ? "profilerestored"
                      : damage == Damage::Lost   ? "profileunreadable"
                                                 : "profileleftalone";
    notifications->ShowNotification("msg", Say(key));
}

}  // namespace game::scenes
