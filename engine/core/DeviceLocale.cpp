/*
 * Lists the user's preferred locales, taken from SDL on each call unless a list has been set,
 * which then wins until it is cleared.
 */
#include "engine/core/DeviceLocale.h"

#include <SDL.h>

#include <optional>

namespace engine {
namespace {

std::optional<std::vector<std::string>>& OverriddenLocales() {
    static std::optional<std::vector<std::string>> value;
    return value;
}

std::vector<std::string> SystemLocales() {
    std::vector<std::string> locales;
    SDL_Locale* list = SDL_GetPreferredLocales();
    // SDL ends the list with an entry without a language; the list itself may be null.
    for (SDL_Locale* entry = list; entry && entry->language; ++entry) {
        locales.emplace_back(entry->country ? std::string(entry->language) + "_" + entry->country
                                            : std::string(entry->language));
    }
    SDL_free(list);
    return locales;
}

}  // namespace

std::vector<std::string> DeviceLocale::Preferred() {
    // An empty list that was set still counts as an override.
    if (const auto& fixed = OverriddenLocales()) {
        return *fixed;
    }
    return SystemLocales();
}

void DeviceLocale::SetPreferred(std::vector<std::string> locales) {
    OverriddenLocales() = std::move(locales);
}

void DeviceLocale::ClearOverride() {
    OverriddenLocales().reset();
}

}  // namespace engine
