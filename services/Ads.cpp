#include "services/Ads.h"

#include "services/LocalAds.h"

namespace services {
namespace {

std::unique_ptr<Ads>& Provider() {
    static std::unique_ptr<Ads> provider = std::make_unique<LocalAds>(LocalAds::Options{});
    return provider;
}

}  // namespace

Ads& Adverts() {
    return *Provider();
}

void UseAdverts(std::unique_ptr<Ads> provider) {
    Provider() = std::move(provider);
}

}  // namespace services
