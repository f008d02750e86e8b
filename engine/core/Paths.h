#pragma once

#include <filesystem>

namespace engine {

// Where the game reads its assets and keeps the player's files.
class Paths {
  public:
    static const std::filesystem::path& DataDir();
    static const std::filesystem::path& AssetsDir();
    static void SetDataDir(std::filesystem::path dir);
    static void SetAssetsDir(std::filesystem::path dir);
    // The platform's per-user folder for this app (created if missing).
    static std::filesystem::path PlatformDataDir(const char* org, const char* app);
};

}  // namespace engine
