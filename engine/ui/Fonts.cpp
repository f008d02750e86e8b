#include "engine/ui/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kMinimumSize = 1;
constexpr int kMaximumSize = 512;

std::string SearchFolder(const std::filesystem::path& folder, const std::string& file) {
    std::error_code error;
    std::filesystem::recursive_directory_iterator it(
        folder, std::filesystem::directory_options::skip_permission_denied, error);
    for (; !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->path().filename() == file) {
            return it->path().string();
        }
    }
    return {};
}

}  // namespace

Fonts& Fonts::Get() {
    // Never destroyed: fonts stay open for the whole run and the system frees them at exit.
    static Fonts* fonts = new Fonts();
    return *fonts;
}

std::string Fonts::FindFace(bool bold) {
    const std::string file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    std::error_code error;
    std::filesystem::path usual = std::filesystem::path("/usr/share/fonts/truetype/dejavu") / file;
    if (std::filesystem::exists(usual, error)) {
        return usual.string();
    }
    return SearchFolder("/usr/share/fonts", file);
}

bool Fonts::Ready() {
    if (initialised_) {
        return usable_;
    }
    initialised_ = true;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("Fonts: SDL_ttf could not start: ") + TTF_GetError());
        return false;
    }
    paths_[0] = FindFace(false);
    paths_[1] = FindFace(true);
    if (paths_[1].empty()) {
        paths_[1] = paths_[0];
    }
    if (paths_[0].empty()) {
        paths_[0] = paths_[1];
    }
    usable_ = !paths_[0].empty();
    if (!usable_) {
        Log::Error("Fonts: no DejaVuSans.ttf under /usr/share/fonts; text will not be drawn");
    }
    return usable_;
}

TTF_Font* Fonts::Font(int pixelSize, bool bold) {
    if (!Ready()) {
        return nullptr;
    }
    pixelSize = std::clamp(pixelSize, kMinimumSize, kMaximumSize);
    Face& face = faces_[bold ? 1 : 0];
    if (!std::exchange(face.opened, true)) {
        face.font = TTF_OpenFont(paths_[bold ? 1 : 0].c_str(), pixelSize);
        face.size = pixelSize;
        if (!face.font) {
            Log::Error("Fonts: cannot open " + paths_[bold ? 1 : 0] + ": " + TTF_GetError());
        }
    }
    if (face.font && face.size != pixelSize) {
        if (TTF_SetFontSize(face.font, pixelSize) == 0) {
            face.size = pixelSize;
        } else {
            Log::Error("Fonts: cannot set the size " + std::to_string(pixelSize) + ": " +
                       TTF_GetError());
        }
    }
    return face.font;
}

std::optional<Fonts::Metrics> Fonts::MetricsOf(int pixelSize, bool bold) {
    auto key = std::make_pair(std::clamp(pixelSize, kMinimumSize, kMaximumSize), bold);
    if (auto found = metrics_.find(key); found != metrics_.end()) {
        return found->second;
    }
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) {
        return std::nullopt;
    }
    Metrics metrics{static_cast<float>(TTF_FontHeight(font)),
                    static_cast<float>(TTF_FontAscent(font))};
    metrics_[key] = metrics;
    return metrics;
}

Vec2 Fonts::Measure(std::string_view utf8, int pixelSize, bool bold) {
    std::optional<Metrics> metrics = MetricsOf(pixelSize, bold);
    if (!metrics) {
        return {0, 0};
    }
    int width = 0;
    if (!utf8.empty()) {
        TTF_SizeUTF8(Font(pixelSize, bold), std::string(utf8).c_str(), &width, nullptr);
    }
    return {static_cast<float>(width), metrics->height};
}

float Fonts::Ascent(int pixelSize, bool bold) {
    std::optional<Metrics> metrics = MetricsOf(pixelSize, bold);
    return metrics ? metrics->ascent : 0;
}

}  // namespace engine
