/*
 * Looks platform identifiers up by name in the gameServiceIds settings and lists the known names.
 */
#include "game/services/GameServiceIds.h"

#include "engine/core/Settings.h"

namespace game {

std::string GameServiceIds::Get(const std::string& name) {
    // The tests run left to right, so the value is read only once it is known to exist and to be a
    // string. Otherwise the name itself comes back: with no entry for achievement_mechanic, the
    // result is "achievement_mechanic", never an empty string or an error.
    const auto& ids = engine::Settings::Get("gameServiceIds");
    return ids.is_object() && ids.contains(name) && ids[name].is_string()
               ? ids[name].get<std::string>()
               : name;
}

const std::vector<std::string>& GameServiceIds::Names() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::vector<std::string> names = {"achievement_dev_supporter",
                                                   "achievement_glimbo_magic",
                                                   "leaderboard_most_clicked_glimbos_season_1",
                                                   "achievement_mechanic",
                                                   "achievement_full_days",
                                                   "achievement_disco_time",
                                                   "leaderboard_most_clicked_glimbos_season_3",
                                                   "leaderboard_most_clicked_glimbos_season_2",
                                                   "leaderboard_prestige_season_1",
                                                   "leaderboard_prestige_season_2",
                                                   "achievement_glimbo_millionaire"};
    return names;
}

}  // namespace game
