/*
 * Gives the engine the game's names, its first scene and one setup callback, which prepares the
 * run, the shop, the services, the scenes and the script variable lookup, in that order.
 */
#include "game/GlimboGame.h"

#include "engine/driver/PlayScript.h"
#include "game/core/VariableReaderFields.h"
#include "game/scenes/Scenes.h"
#include "game/services/ServiceProviders.h"
#include "game/shop/ShopCatalog.h"
#include "game/state/RunState.h"

namespace game {

engine::GameDefinition GlimboGame() {
    return {"Glimbo", "glimbo-games", scenes::kBoot, [] {
                state::NewRun();
                ShopCatalog::Reload();
                UseConfiguredServices();
                scenes::RegisterAll();
                engine::PlayScript::SetVariableLookup(VariableReaderField);
            }};
}

}  // namespace game
