/*
 * Answers game-service requests from a local catalogue and a LocalProfile. Requests post their
 * work to the main thread, so a score sent right after a sign-in request is checked once that
 * sign-in has run. Signing in or opening a screen loads the profile through Activate; a report
 * needs both a sign-in and a catalogue entry with its id. The posted work holds a bare this, so
 * the object must outlive it.
 */
#include "services/LocalGameServices.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/core/DeviceClock.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace services {
namespace {

// Null when the id is unknown; otherwise a pointer into the given vector, good only while that
// vector is unchanged.
const ServiceEntry* FindEntry(const std::vector<ServiceEntry>& entries, const std::string& id) {
    auto it = std::find_if(entries.begin(), entries.end(),
                           [&](const ServiceEntry& entry) { return entry.id == id; });
    return it == entries.end() ? nullptr : &*it;
}

std::string IsoNow() {
    engine::LocalDateTime now = engine::DeviceClock::Now();
    // The sign is printed apart, so the digits come from the absolute value: -330 minutes gives
    // '-', 330 / 60 = 5 and 330 % 60 = 30, written -05:30.
    int offset = std::abs(now.utcOffsetMinutes);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", now.year,
                  now.month, now.day, now.hour, now.minute, now.second,
                  now.utcOffsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
    return text;
}

}  // namespace

LocalGameServices::LocalGameServices(Catalogue catalogue, std::filesystem::path file,
                                     Screens screens)
    : catalogue_(std::move(catalogue)), profile_(std::move(file)), screens_(std::move(screens)) {}

// Told a frame later, like any answer, when the scene that asked is up.
void LocalGameServices::Activate() {
    if (activated_) {
        return;
    }
    // Set before loading, so the file is read once per object even when it proves damaged; a later
    // load would replace the records in memory.
    activated_ = true;
    const LocalProfile::Damage damage = profile_.Load();
    if (damage != LocalProfile::Damage::None && screens_.damaged) {
        engine::MainThread::Post([this, damage] { screens_.damaged(damage); });
    }
}

void LocalGameServices::Answer(std::function<bool()> work, std::function<void(bool)> done) {
    // The work runs here and not in the request, so it sees the sign-in state of this moment;
    // request arguments must be captured by value.
    engine::MainThread::Post([work = std::move(work), done = std::move(done)] {
        bool ok = work();
        if (done) {
            done(ok);
        }
    });
}

void LocalGameServices::Authenticate(std::function<void(SignInStatus)> done) {
    SignInInteractive([done = std::move(done)](bool) {
        // The bool can be ignored because the local sign-in work returns true in every case.
        if (done) {
            done(SignInStatus::Success);
        }
    });
}

void LocalGameServices::SignInInteractive(std::function<void(bool)> done) {
    Answer(
        [this] {
            Activate();
            signedIn_ = true;
            return true;
        },
        std::move(done));
}

void LocalGameServices::ReportScore(const std::string& leaderboard, std::int64_t score,
                                    std::function<void(bool)> done) {
    Answer(
        [this, leaderboard, score] {
            const ServiceEntry* entry = FindEntry(catalogue_.leaderboards, leaderboard);
            if (!signedIn_ || !entry) {
                return false;
            }
            engine::Log::Info("local platform: score " + std::to_string(score) + " for " +
                              leaderboard);
            profile_.Submit(*entry, score, IsoNow());
            return true;
        },
        std::move(done));
}

void LocalGameServices::ReportProgress(const std::string& achievement, double percent,
                                       std::function<void(bool)> done) {
    Answer(
        [this, achievement, percent] {
            const ServiceEntry* entry = FindEntry(catalogue_.achievements, achievement);
            if (!signedIn_ || !entry) {
                return false;
            }
            engine::Log::Info("local platform: progress " + std::to_string(int(percent)) + " for " +
                              achievement);
            // Partial progress is logged but not stored: 99.9 logs 99 and unlocks nothing.
            // Complete returns true just the first time, so a repeated 100 shows no second banner.
            if (percent >= 100 && profile_.Complete(*entry, IsoNow())) {
                Unlocked(*entry);
            }
            return true;
        },
        std::move(done));
}

// Every achievement here is a plain one, so there are no steps to count.
void LocalGameServices::IncrementAchievement(const std::string&, int,
                                             std::function<void(bool)> done) {
    Answer([] { return false; }, std::move(done));
}

void LocalGameServices::LoadAchievements(std::function<void(std::vector<AchievementEntry>)> done) {
    engine::MainThread::Post([this, done = std::move(done)] {
        std::vector<AchievementEntry> list;
        // When signed out the loop runs over an empty list, so the caller still gets an answer,
        // with no entries.
        for (const ServiceEntry& entry :
             signedIn_ ? catalogue_.achievements : std::vector<ServiceEntry>{}) {
            // An achievement without a record counts as not completed.
            const AchievementRecord* record = profile_.Achievement(entry.id);
            list.push_back({entry.id, record && record->completed});
        }
        if (done) {
            done(std::move(list));
        }
    });
}

void LocalGameServices::ShowLeaderboardsUI() {
    Open(screens_.leaderboards);
}

void LocalGameServices::ShowAchievementsUI() {
    Open(screens_.achievements);
}

// Like any answer, a screen comes a frame later, after the requests sent before it.
void LocalGameServices::Open(const Screen& screen) {
    // Loads the profile even when nobody has signed in, so the screen has the stored records to
    // draw.
    Activate();
    engine::MainThread::Post([this, screen] {
        if (screen) {
            screen(catalogue_, profile_);
        }
    });
}

void LocalGameServices::Unlocked(const ServiceEntry& achievement) const {
    if (screens_.unlocked) {
        screens_.unlocked(achievement);
    }
}

}  // namespace services
