#include "services/GameServices.h"

#include "services/UnreachableGameServices.h"

namespace services {
namespace {

std::unique_ptr<GameServices>& Provider() {
    static std::unique_ptr<GameServices> provider = std::make_unique<UnreachableGameServices>();
    return provider;
}

}  // namespace

GameServices& Games() {
    return *Provider();
}

void UseGames(std::unique_ptr<GameServices> provider) {
    Provider() = std::move(provider);
}

}  // namespace services
