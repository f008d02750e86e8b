/*
 * Holds the one advert provider in a function-local static, built on first use and destroyed when
 * UseAdverts replaces it.
 */
#include "services/Ads.h"

#include "services/LocalAds.h"

namespace services {
namespace {

std::unique_ptr<Ads>& AdsProvider() {
    static std::unique_ptr<Ads> provider = std::make_unique<LocalAds>(LocalAds::Options{});
    return provider;
}

}  // namespace

Ads& Adverts() {
    return *AdsProvider();
}

void UseAdverts(std::unique_ptr<Ads> provider) {
    AdsProvider() = std::move(provider);
}

}  // namespace services
