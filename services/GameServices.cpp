/*
 * Holds the one game-services provider in a function-local static, built on first use.
 */
#include "services/GameServices.h"

#include "services/UnreachableGameServices.h"

namespace services {
namespace {

std::unique_ptr<GameServices>& GameServicesProvider() {
    static std::unique_ptr<GameServices> provider = std::make_unique<UnreachableGameServices>();
    return provider;
}

}  // namespace

GameServices& Games() {
    return *GameServicesProvider();
}

void UseGames(std::unique_ptr<GameServices> provider) {
    // The previous provider is destroyed here; a null one must not be passed, as Games
    // dereferences it.
    GameServicesProvider() = std::move(provider);
}

}  // namespace services
