#include "services/GameServices.h"

#include "services/NoGameServices.h"

namespace services {
namespace {

std::unique_ptr<GameServices>& Provider() {
    static std::unique_ptr<GameServices> provider = std::make_unique<NoGameServices>();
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
