#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/KeptFile.h"

namespace services {

// One achievement or leaderboard of the game: its constant's name and its identifier.
struct ServiceEntry {
    std::string name;
    std::string id;
};

struct AchievementRecord {
    std::string name;
    bool completed = false;
    std::string unlockedAt;
};

struct LeaderboardRecord {
    std::string name;
    std::int64_t best = 0;
    std::int64_t last = 0;
    std::string at;  // when the best was set
};

// What the local platform remembers of the player, kept in one JSON file keyed by
// identifier and kept the way the saves are: replaced whole on every change, with backups,
// the newest of them kept equal to it, since a lost unlock cannot be earned twice.
class LocalProfile {
  public:
    // What became of a file that could not be read.
    enum class Damage { None, Restored, Lost, LeftAlone };

    explicit LocalProfile(std::filesystem::path file);

    // An unreadable file is set aside and its newest good backup read, or nothing.
    Damage Load();

    const AchievementRecord* Achievement(const std::string& id) const;
    const LeaderboardRecord* Leaderboard(const std::string& id) const;
    // False when it was already completed.
    bool Complete(const ServiceEntry& achievement, const std::string& at);
    void Submit(const ServiceEntry& leaderboard, std::int64_t score, const std::string& at);

  private:
    void Read(const nlohmann::json& root);
    void Save();

    engine::KeptFile file_;
    std::map<std::string, AchievementRecord> achievements_;
    std::map<std::string, LeaderboardRecord> leaderboards_;
};

}  // namespace services
