#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

namespace services_tool {

// The news posts of a folder, one JSON object per *.json file, kept in memory and read again
// only when a file changes. A post is served with the members the game reads and only when
// the game can take it; anything else is skipped with one log line per file.
class NewsPosts {
  public:
    static constexpr std::size_t kMaxFileBytes = 1 << 20;

    NewsPosts(std::filesystem::path folder, std::ostream& log);

    // The newest post (highest "id") with the given tag; none when no valid post carries it.
    std::optional<nlohmann::json> Newest(const std::string& tag);

  private:
    struct Stamp {
        timespec modified{};
        off_t size = 0;
        ino_t inode = 0;
        mode_t mode = 0;
        bool operator==(const Stamp& other) const;
    };
    struct File {
        Stamp stamp;
        std::optional<nlohmann::json> post;
    };

    void Refresh();
    std::optional<nlohmann::json> Load(const std::filesystem::path& file);

    const std::filesystem::path folder_;
    std::ostream& log_;
    std::mutex mutex_;  // plain servers answer from several threads
    std::map<std::filesystem::path, File> files_;
};

}  // namespace services_tool
