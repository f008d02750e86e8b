#pragma once

#include "game/save/Season2Save.h"
#include "game/state/BalanceHistory.h"
#include "game/state/Season2Statics.h"
#include "game/state/Season3Statics.h"

namespace game::state {

// Everything the game keeps for the length of a run outside its scenes' objects, as plain
// data. Components name their parts of it by references under their own static names.
struct RunState {
    // The live season-2 record: balance, prestige, village, shop and the rest that is saved.
    // Its members are the statics the file mirrors, under the file's names (the balance
    // gamemangerscript::glimboClicks is `glimbos`, shopmanager::costAuto is `autoCosting`);
    // the four Max members are the file's only, never the game's.
    Season2Save season2;
    Season2Statics season2Statics;
    BalanceHistory stocks;
    Season3Statics season3;
    // A season-2 change waits to be written at the end of the frame.
    bool season2SaveAsked = false;
};

inline RunState run;

// A new run: every field back at its start value. The launch calls it, and so can a test.
void NewRun();

// A player who has tapped in season 2, or risen in its prestige, has played it.
inline bool Season2Played() {
    const Season2Save newGame;
    return run.season2.glimbos != newGame.glimbos || run.season2.prestige != newGame.prestige;
}

// Asks for the season-2 record to be saved; the saver writes it once at the end of the frame.
inline void AskSeason2Save() {
    run.season2SaveAsked = true;
}

}  // namespace game::state
