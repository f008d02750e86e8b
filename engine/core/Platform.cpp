/*
 * Records and logs each address, then passes it to the opener if one is set.
 */
#include "engine/core/Platform.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

struct PlatformState {
    Platform::UrlOpener opener;
    std::vector<std::string> opened;
};

PlatformState& Urls() {
    static PlatformState state;
    return state;
}

}  // namespace

void Platform::OpenURL(const std::string& url) {
    // Recording comes first, so the address is listed even when no opener is set or the opener
    // throws.
    Urls().opened.push_back(url);
    Log::Info("Opening " + url);
    if (Urls().opener) {
        Urls().opener(url);
    }
}

void Platform::SetUrlOpener(UrlOpener opener) {
    Urls().opener = std::move(opener);
}

const std::vector<std::string>& Platform::OpenedUrls() {
    return Urls().opened;
}

}  // namespace engine
