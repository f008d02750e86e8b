/*
 * Reads the settings and installs one game-services and one adverts implementation for the run.
 * For game services, "local" selects an implementation with a catalogue, a data file and in-game
 * screens, and other values select the unreachable one. Adverts use LocalAds either way, and the
 * setting only decides whether its options are filled in.
 */
#include "game/services/ServiceProviders.h"

#include <algorithm>

#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "game/scenes/ServiceOverlays.h"
#include "game/services/GameServiceIds.h"
#include "services/LocalAds.h"
#include "services/UnreachableGameServices.h"

namespace game {
namespace {

services::LocalGameServices::Catalogue Catalogue() {
    services::LocalGameServices::Catalogue catalogue;
    for (const std::string& name : GameServiceIds::Names()) {
        // The prefix decides the kind: a name that does not start with "achievement_" is listed as
        // a leaderboard, so a new achievement id must carry it.
        auto& list =
            name.starts_with("achievement_") ? catalogue.achievements : catalogue.leaderboards;
        list.push_back({name, GameServiceIds::Get(name)});
    }
    return catalogue;
}

std::unique_ptr<services::GameServices> GameServicesFromSettings() {
    if (engine::Settings::GetString("gameServicesProvider") != "local") {
        return std::make_unique<services::UnreachableGameServices>();
    }
    return std::make_unique<services::LocalGameServices>(
        Catalogue(), engine::Paths::DataDir() / "gameservices.json",
        services::LocalGameServices::Screens{
            scenes::ShowAchievementsScreen, scenes::ShowLeaderboardsScreen,
            scenes::ShowAchievementBanner, scenes::TellOfProfileDamage});
}

std::unique_ptr<services::Ads> AdsFromSettings() {
    services::LocalAds::Options options;
    // For other providers the options stay as constructed, with no clip player set here. For the
    // local one, an adSeconds of 300 becomes 60 and 0 becomes 0.1.
    if (engine::Settings::GetString("adsProvider") == "local") {
        options.available = engine::Settings::GetBool("adsAvailable", true);
        options.failing = engine::Settings::GetBool("adsFailing");
        // A clip runs at least a moment and never longer than a minute, whatever the setting.
        options.seconds =
            static_cast<float>(std::clamp(engine::Settings::GetNumber("adSeconds", 5), 0.1, 60.0));
        options.player = scenes::PlayRewardedVideo;
    }
    return std::make_unique<services::LocalAds>(std::move(options));
}

}  // namespace

void UseConfiguredServices() {
    services::UseGames(GameServicesFromSettings());
    services::UseAdverts(AdsFromSettings());
}

}  // namespace game
