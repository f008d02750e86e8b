/*
 * Holds the data and asset folders, each with a default used until a setter replaces it, and asks
 * SDL for the per-user folder. PlatformDataDir only returns a path; it becomes the data folder
 * when passed to SetDataDir.
 */
#include "engine/core/Paths.h"

#include <SDL.h>

namespace engine {
namespace {

std::filesystem::path& Data() {
    static std::filesystem::path dir = std::filesystem::temp_directory_path() / "glimbo";
    return dir;
}

std::filesystem::path& Assets() {
    static std::filesystem::path dir = std::filesystem::path(GLIMBO_SOURCE_DIR) / "assets";
    return dir;
}

}  // namespace

const std::filesystem::path& Paths::DataDir() {
    return Data();
}
const std::filesystem::path& Paths::AssetsDir() {
    return Assets();
}

void Paths::SetDataDir(std::filesystem::path dir) {
    // The folder is created before the path is stored: if creation throws, the old data folder
    // stays in force.
    std::filesystem::create_directories(dir);
    Data() = std::move(dir);
}

void Paths::SetAssetsDir(std::filesystem::path dir) {
    Assets() = std::move(dir);
}

std::filesystem::path Paths::PlatformDataDir(const char* org, const char* app) {
    char* path = SDL_GetPrefPath(org, app);
    if (!path) {
        // When SDL gives no folder, a temporary one is named but not created here.
        return std::filesystem::temp_directory_path() / app;
    }
    std::filesystem::path result(path);
    // SDL's string belongs to the caller, so it is freed once the path has copied it.
    SDL_free(path);
    return result;
}

}  // namespace engine
