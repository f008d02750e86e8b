/*
 * Turns calls from the season-2 scenes into PlayGamesScript requests, one achievement id for each
 * unlock method. It remembers no past unlock, so a repeated call sends its request again.
 */
#include "game/services/UIScript.h"

#include "game/services/GameServiceIds.h"
#include "game/services/ManagerScript.h"
#include "game/services/PlayGamesScript.h"

namespace game {

void UIScript::devsp() {
    PlayGamesScript::UnlockAchievement(GameServiceIds::achievement_dev_supporter());
}

void UIScript::discounlock() {
    PlayGamesScript::UnlockAchievement(GameServiceIds::achievement_disco_time());
}

void UIScript::mechunlock() {
    PlayGamesScript::UnlockAchievement(GameServiceIds::achievement_mechanic());
}

void UIScript::doubunlock() {
    PlayGamesScript::UnlockAchievement(GameServiceIds::achievement_glimbo_magic());
}

void UIScript::millunlock() {
    PlayGamesScript::UnlockAchievement(GameServiceIds::achievement_glimbo_millionaire());
}

void UIScript::ShowAchievements() {
    PlayGamesScript::ShowAchievementsUI();
}

// The board shows the balance of now, not of the last minute's submission.
void UIScript::ShowLeaderboards() {
    // The submission comes before the screen opens and carries the balance ManagerScript copied in
    // its last Update. Without a ManagerScript the board still opens.
    if (ManagerScript* scores = ManagerScript::Instance()) {
        scores->savescore();
    }
    PlayGamesScript::ShowLeaderboardsUI();
}

}  // namespace game
