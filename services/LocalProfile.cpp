/*
 * Keeps achievement and leaderboard records in two maps and mirrors them to a JSON file. Load
 * fills the maps through Read, while Complete and Submit change a record and rewrite the whole
 * file through Save. Load has to come before either, since a save writes only what is in memory.
 */
#include "services/LocalProfile.h"

#include <span>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace services {
namespace {

using nlohmann::json;

// A missing key or a value of another type reads as empty, so one bad field does not fail the
// whole profile.
std::string Text(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : "";
}

// Accepts JSON integers only: 12 is kept, while 12.5 or a quoted 12 becomes 0.
std::int64_t Score(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

const json& Member(const json& root, const char* key) {
    // Static, so the reference returned for a missing section stays valid while the caller
    // iterates over it.
    static const json empty = json::object();
    auto it = root.find(key);
    return it != root.end() && it->is_object() ? *it : empty;
}

}  // namespace

LocalProfile::LocalProfile(std::filesystem::path file)
    : file_(std::move(file), {.keepCopy = true}) {}

LocalProfile::Damage LocalProfile::Load() {
    engine::KeptFile::Loaded loaded = file_.Load([this](std::span<const std::byte> bytes) {
        // The parse throws on malformed text, while valid JSON of an unexpected shape passes and
        // yields fewer records.
        Read(json::parse(reinterpret_cast<const char*>(bytes.data()),
                         reinterpret_cast<const char*>(bytes.data() + bytes.size())));
    });
    if (!loaded.unreadable) {
        return Damage::None;
    }
    const bool restored = loaded.source == engine::KeptFile::Source::Backup;
    engine::Log::Warning(
        "game services profile unreadable (" + loaded.why + ")" +
        (restored ? ", read from " + loaded.backup.string() : ", starting afresh"));
    // Tested before restored: without keptAs the result is LeftAlone even if the backup supplied
    // the records.
    if (!loaded.keptAs) {
        return Damage::LeftAlone;
    }
    return restored ? Damage::Restored : Damage::Lost;
}

void LocalProfile::Read(const json& root) {
    // Cleared first, so a repeated read replaces the records and does not add to them.
    achievements_.clear();
    leaderboards_.clear();
    if (!root.is_object()) {
        return;
    }
    for (const auto& [id, entry] : Member(root, "achievements").items()) {
        if (entry.is_object()) {
            auto completed = entry.find("completed");
            achievements_[id] = {
                Text(entry, "name"),
                completed != entry.end() && completed->is_boolean() && completed->get<bool>(),
                Text(entry, "unlockedAt")};
        }
    }
    for (const auto& [id, entry] : Member(root, "leaderboards").items()) {
        if (entry.is_object()) {
            leaderboards_[id] = {Text(entry, "name"), Score(entry, "best"), Score(entry, "last"),
                                 Text(entry, "at")};
        }
    }
}

const AchievementRecord* LocalProfile::Achievement(const std::string& id) const {
    auto it = achievements_.find(id);
    return it == achievements_.end() ? nullptr : &it->second;
}

const LeaderboardRecord* LocalProfile::Leaderboard(const std::string& id) const {
    auto it = leaderboards_.find(id);
    return it == leaderboards_.end() ? nullptr : &it->second;
}

bool LocalProfile::Complete(const ServiceEntry& achievement, const std::string& at) {
    AchievementRecord& record = achievements_[achievement.id];
    record.name = achievement.name;
    // An earlier unlock keeps its date and nothing is written; false tells the caller not to
    // announce it again.
    if (record.completed) {
        return false;
    }
    record.completed = true;
    record.unlockedAt = at;
    Save();
    return true;
}

void LocalProfile::Submit(const ServiceEntry& leaderboard, std::int64_t score,
                          const std::string& at) {
    auto [it, first] = leaderboards_.try_emplace(leaderboard.id);
    LeaderboardRecord& record = it->second;
    record.name = leaderboard.name;
    record.last = score;
    // The first score counts as best even when negative. With a best of 100, submitting 80 changes
    // last alone, and another 100 keeps the earlier date.
    if (first || score > record.best) {
        record.best = score;
        record.at = at;
    }
    Save();
}

void LocalProfile::Save() {
    // Both sections start as empty objects, so they are written even without records.
    json root = {{"achievements", json::object()}, {"leaderboards", json::object()}};
    for (const auto& [id, record] : achievements_) {
        root["achievements"][id] = {{"name", record.name},
                                    {"completed", record.completed},
                                    {"unlockedAt", record.unlockedAt}};
    }
    for (const auto& [id, record] : leaderboards_) {
        root["leaderboards"][id] = {
            {"name", record.name}, {"best", record.best}, {"last", record.last}, {"at", record.at}};
    }
    std::string text = root.dump(2) + "\n";
    // A failed write is logged and play goes on; the records stay in memory, and the next save
    // writes them all again.
    try {
        file_.Write(std::as_bytes(std::span(text.data(), text.size())));
    } catch (const std::system_error& error) {
        engine::Log::Warning("game services profile not written: " + std::string(error.what()));
    }
}

}  // namespace services
