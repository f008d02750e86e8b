#include "game/services/GameServiceIds.h"

#include "engine/core/Settings.h"

namespace game {

std::string GameServiceIds::Get(const std::string& name) {
    const auto& ids = engine::Settings::Get("gameServiceIds");
    return ids.is_object() && ids.contains(name) && ids[name].is_string()
               ? ids[name].get<std::string>()
               : name;
}

}  // namespace game
