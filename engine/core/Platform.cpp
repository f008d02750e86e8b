#include "engine/core/Platform.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

struct PlatformState {
    Platform::UrlOpener opener;
    std::vector<std::string> opened;
};

PlatformState& State() {
    static PlatformState state;
    return state;
}

}  // namespace

void Platform::OpenURL(const std::string& url) {
    State().opened.push_back(url);
    Log::Info("Opening " + url);
    if (State().opener) {
        State().opener(url);
    }
}

void Platform::SetUrlOpener(UrlOpener opener) {
    State().opener = std::move(opener);
}

const std::vector<std::string>& Platform::OpenedUrls() {
    return State().opened;
}

}  // namespace engine
