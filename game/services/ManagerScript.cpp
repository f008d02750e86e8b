/*
 * Copies the season-2 prestige and balance out of the run state each frame, so the two save
 * methods submit whatever the last Update saw.
 */
#include "game/services/ManagerScript.h"

#include "game/services/GameServiceIds.h"
#include "game/services/PlayGamesScript.h"
#include "game/services/UIScript.h"

namespace game {

void ManagerScript::Update() {
    prest = state::run.season2.prestige;
    Counter = state::run.season2.glimbos;
    // Strictly above the constant: 999,999 does not ask for the achievement, 1,000,000 does.
    if (Counter > kMillionaireAbove && !mil) {
        if (UIScript* ui = UIScript::Instance()) {
            ui->millunlock();
        }
        mil = true;
    }
}

void ManagerScript::savescore() {
    PlayGamesScript::AddScoreToLeaderboard(
        GameServiceIds::leaderboard_most_clicked_glimbos_season_2(), Counter);
}

void ManagerScript::savePrestige() {
    PlayGamesScript::AddScoreToLeaderboard(GameServiceIds::leaderboard_prestige_season_2(), prest);
}

}  // namespace game
