/*
 * Runs routines, each stored as an entry with its handle and owner. Start runs one at once to its
 * first wait; after that, the two per-frame passes test what each entry waits for and resume those
 * that are ready. Finishing or stopping only marks an entry, and Sweep destroys marked frames once
 * no routine is running.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Game time is a sum of float frame lengths; a deadline this close counts as reached.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

Scheduler& Scheduler::Get() {
    static Scheduler scheduler;
    return scheduler;
}

std::uint64_t Scheduler::Start(const Component& owner, Routine routine) {
    // Release empties the Routine, so its destructor leaves the frame alone; from here Sweep
    // destroys it.
    Routine::Handle handle = routine.Release();
    if (!handle) {
        return 0;
    }
    std::uint64_t id = nextId_++;
    entries_.push_back({id, &owner, handle});
    Resume(entries_.size() - 1);
    return id;
}

// The child gets the running routine's owner, so StopAll on that owner ends both.
std::uint64_t Scheduler::StartChild(Routine routine) {
    return running_ ? Start(*running_, std::move(routine)) : 0;
}

void Scheduler::Resume(std::size_t index) {
    Routine::Handle handle = entries_[index].handle;
    // Saved and restored because resumes nest: a routine that awaits a child starts it from inside
    // its own resume.
    const Component* previous = std::exchange(running_, entries_[index].owner);
    ++depth_;
    // Cleared before resuming, since the routine sets its next wait while it runs.
    handle.promise().wait = std::monostate{};
    handle.resume();
    --depth_;
    running_ = previous;
    // The error ends here in the log; a parent waiting on this routine carries on as if it had
    // finished normally.
    if (handle.promise().failure) {
        try {
            std::rethrow_exception(handle.promise().failure);
        } catch (const std::exception& error) {
            Log::Error(std::string("A timed sequence stopped with an error: ") + error.what());
        } catch (...) {
            Log::Error("A timed sequence stopped with an unknown error");
        }
        handle.promise().failure = nullptr;
    }
    // The vector may have grown while the routine ran; look the entry up again.
    if (handle.done()) {
        // The index still fits: while a routine runs, Sweep erases nothing and entries are only
        // appended.
        entries_[index].stopped = true;
    }
}

bool Scheduler::Ready(const Entry& entry, bool endOfFrame) const {
    const auto& promise = entry.handle.promise();
    // Tested before the frame check, so a routine that asks for the end of the frame gets the end
    // of that same frame.
    if (std::holds_alternative<wait::EndOfFrame>(promise.wait)) {
        return endOfFrame;
    }
    // A routine suspended in frame 7 is first tested in frame 8, even if its condition already
    // holds.
    if (endOfFrame || promise.suspendedFrame >= Time::frameCount()) {
        return false;
    }
    return std::visit(
        [this](const auto& wait) {
            using W = std::decay_t<decltype(wait)>;
            if constexpr (std::is_same_v<W, wait::Seconds>) {
                return Time::time() + kTimeTolerance >= wait.until;
            } else if constexpr (std::is_same_v<W, wait::Until>) {
                // The predicate must not stop routines: no depth is counted here, so Sweep would
                // erase entries under the loop in ResumeReady.
                return wait.done();
            } else if constexpr (std::is_same_v<W, wait::Child>) {
                // A child's entry follows its parent's, so if it runs to its end in frame 9, the
                // parent has had its turn and resumes in frame 10.
                return !IsRunning(wait.id);
            } else {
                return true;
            }
        },
        promise.wait);
}

void Scheduler::ResumeReady(bool endOfFrame) {
    // Routines started during the pass have already run to their first wait, so they are left out.
    // Indexing survives the vector growing.
    std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!entries_[i].stopped && Ready(entries_[i], endOfFrame)) {
            Resume(i);
        }
    }
    Sweep();
}

void Scheduler::ResumeFrame() {
    ResumeReady(false);
}
void Scheduler::ResumeEndOfFrame() {
    ResumeReady(true);
}

Scheduler::Entry* Scheduler::Find(std::uint64_t id) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [id](const Entry& entry) { return entry.id == id; });
    return it == entries_.end() ? nullptr : &*it;
}

void Scheduler::Stop(std::uint64_t id) {
    if (Entry* entry = Find(id)) {
        entry->stopped = true;
    }
    Sweep();
}

void Scheduler::StopAll(const Component& owner) {
    for (Entry& entry : entries_) {
        if (entry.owner == &owner) {
            entry.stopped = true;
        }
    }
    Sweep();
}

bool Scheduler::IsRunning(std::uint64_t id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const Entry& entry) { return entry.id == id && !entry.stopped; });
}

void Scheduler::Sweep() {
    if (depth_ > 0) {
        return;  // a routine is running: its frame must not be destroyed under it
    }
    // Stable, so the remaining routines keep resuming in the order they were started.
    auto finished = std::stable_partition(entries_.begin(), entries_.end(),
                                          [](const Entry& entry) { return !entry.stopped; });
    // Handles are taken out of entries_ before any is destroyed: a destructor that calls Stop
    // enters Sweep again, which must not find them.
    std::vector<Routine::Handle> dead;
    for (auto it = finished; it != entries_.end(); ++it) {
        dead.push_back(it->handle);
    }
    entries_.erase(finished, entries_.end());
    // Destroying a frame runs its destructors, which may stop other routines.
    for (Routine::Handle handle : dead) {
        handle.destroy();
    }
}

// Called from inside a routine, this only marks the entries; the frames go at a later Sweep.
void Scheduler::Clear() {
    for (Entry& entry : entries_) {
        entry.stopped = true;
    }
    Sweep();
}

}  // namespace engine
