/*
 * Gives each achievement and leaderboard an accessor that passes its own name to Get, which finds
 * the identifier in the settings. Names lists the same names for code that needs to go through
 * them all.
 */
#pragma once

#include <string>
#include <vector>

namespace game {

// The identifiers the game-services platform issued; their values are settings.
struct GameServiceIds {
    // Nothing is cached here: each call goes through Get again and returns its own string.
    static std::string achievement_dev_supporter() { return Get("achievement_dev_supporter"); }
    static std::string achievement_glimbo_magic() { return Get("achievement_glimbo_magic"); }
    static std::string leaderboard_most_clicked_glimbos_season_1() {
        return Get("leaderboard_most_clicked_glimbos_season_1");
    }
    static std::string achievement_mechanic() { return Get("achievement_mechanic"); }
    static std::string achievement_full_days() { return Get("achievement_full_days"); }
    static std::string achievement_disco_time() { return Get("achievement_disco_time"); }
    // Season 3 stands before season 2 here and in Names; a new accessor needs its name added there
    // by hand, at the same position.
    static std::string leaderboard_most_clicked_glimbos_season_3() {
        return Get("leaderboard_most_clicked_glimbos_season_3");
    }
    static std::string leaderboard_most_clicked_glimbos_season_2() {
        return Get("leaderboard_most_clicked_glimbos_season_2");
    }
    static std::string leaderboard_prestige_season_1() {
        return Get("leaderboard_prestige_season_1");
    }
    static std::string leaderboard_prestige_season_2() {
        return Get("leaderboard_prestige_season_2");
    }
    static std::string achievement_glimbo_millionaire() {
        return Get("achievement_glimbo_millionaire");
    }

    // The constants' names, in their order.
    static const std::vector<std::string>& Names();
    // Falls back to the name when the settings hold no string for it, so a result equal to the
    // name means no identifier was found.
    static std::string Get(const std::string& name);
};

}  // namespace game
