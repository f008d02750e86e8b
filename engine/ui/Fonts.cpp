/*
 * Finds the two faces' files, keeps a few fonts open for each and measures text with them. Font
 * first passes through Ready, which starts SDL_ttf and looks for the files once. It then returns a
 * font already open at that size, opens another while there is room, or resizes the one used
 * longest ago. A returned font may therefore change size at a later call, so ask again instead of
 * keeping the pointer. Metrics are cached by size and face, which spares the open fonts a resize.
 */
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
    // With an error code passed in, a missing or unreadable folder ends the search with an empty
    // result instead of an exception.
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
    // Set before the attempt, so a failure is logged once and later calls return the stored false
    // without trying again.
    initialised_ = true;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("Fonts: SDL_ttf could not start: ") + TTF_GetError());
        return false;
    }
    paths_[0] = FindFace(false);
    paths_[1] = FindFace(true);
    // A missing face borrows the other's file, so after these two steps both paths are set or both
    // are empty, and testing the first is enough.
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
    // Clamped before the lookup, so sizes outside the range share an entry: 600 finds the font
    // open at 512.
    pixelSize = std::clamp(pixelSize, kMinimumSize, kMaximumSize);
    std::vector<Sized>& open = open_[bold ? 1 : 0];
    auto found = std::find_if(open.begin(), open.end(),
                              [pixelSize](const Sized& sized) { return sized.size == pixelSize; });
    if (found != open.end()) {
        // The call counter serves as a clock: the highest stamp marks the font used last.
        found->used = ++calls_;
        return found->font;
    }
    return open.size() < kOpenPerFace ? Opened(open, pixelSize, bold) : Resized(open, pixelSize);
}

TTF_Font* Fonts::Opened(std::vector<Sized>& open, int pixelSize, bool bold) {
    const std::string& path = paths_[bold ? 1 : 0];
    // After one failed opening the face's file is not tried again, though Font still finds sizes
    // that were opened earlier.
    TTF_Font* font = broken_[bold ? 1 : 0] ? nullptr : TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) {
        if (!std::exchange(broken_[bold ? 1 : 0], true)) {
            Log::Error("Fonts: cannot open " + path + ": " + TTF_GetError());
        }
        return nullptr;
    }
    open.push_back({font, pixelSize, ++calls_});
    return font;
}

TTF_Font* Fonts::Resized(std::vector<Sized>& open, int pixelSize) {
    // Needs a list that is not empty, which holds because Font comes here only when the face is
    // full. With stamps 7, 3, 9 and 5, the second font is taken.
    Sized& oldest = *std::min_element(
        open.begin(), open.end(), [](const Sized& a, const Sized& b) { return a.used < b.used; });
    if (TTF_SetFontSize(oldest.font, pixelSize) != 0) {
        Log::Error("Fonts: cannot set the size " + std::to_string(pixelSize) + ": " +
                   TTF_GetError());
        return nullptr;
    }
    // Recorded only once the size is set, so the lookup in Font does not match a size that was
    // refused.
    oldest.size = pixelSize;
    oldest.used = ++calls_;
    return oldest.font;
}

std::optional<Fonts::Metrics> Fonts::MetricsOf(int pixelSize, bool bold) {
    // Clamped as in Font, so the key names the size that is really measured.
    auto key = std::make_pair(std::clamp(pixelSize, kMinimumSize, kMaximumSize), bold);
    if (auto found = metrics_.find(key); found != metrics_.end()) {
        return found->second;
    }
    TTF_Font* font = Font(pixelSize, bold);
    // A failure is not cached, so the next call asks Font again.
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
    // Empty text keeps the line height with zero width, and does not take up an open font for it.
    if (TTF_Font* font = utf8.empty() ? nullptr : Font(pixelSize, bold)) {
        // Copied into a string because SDL_ttf needs a terminating zero, which a string_view need
        // not have.
        TTF_SizeUTF8(font, std::string(utf8).c_str(), &width, nullptr);
    }
    return {static_cast<float>(width), metrics->height};
}

float Fonts::Ascent(int pixelSize, bool bold) {
    std::optional<Metrics> metrics = MetricsOf(pixelSize, bold);
    return metrics ? metrics->ascent : 0;
}

}  // namespace engine
