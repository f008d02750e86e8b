#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;

// Runs every live routine once per phase, in the order they were started.
class Scheduler {
  public:
    static Scheduler& Get();

    std::uint64_t Start(const Component& owner, Routine routine);
    // Starts a nested routine on the owner of the routine that is running now.
    std::uint64_t StartChild(Routine routine);
    void Stop(std::uint64_t id);
    void StopAll(const Component& owner);
    bool IsRunning(std::uint64_t id) const;

    // After Update: routines waiting for time, a frame, a condition or a child.
    void ResumeFrame();
    // After rendering: routines waiting for the end of the frame.
    void ResumeEndOfFrame();

    std::size_t Count() const { return entries_.size(); }
    void Clear();

  private:
    struct Entry {
        std::uint64_t id;
        const Component* owner;
        Routine::Handle handle;
        bool stopped = false;
    };

    void Resume(std::size_t index);
    bool Ready(const Entry& entry, bool endOfFrame) const;
    void ResumeReady(bool endOfFrame);
    void Sweep();
    Entry* Find(std::uint64_t id);

    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    int depth_ = 0;
    const Component* running_ = nullptr;
};

}  // namespace engine
