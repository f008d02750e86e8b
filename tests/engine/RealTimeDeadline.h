#pragma once

#include <chrono>
#include <thread>

namespace engine::test {

// Waits on something outside the process (a server thread, a child process) are bounded in real
// time: headless frames can pass in microseconds, so a frame count bounds nothing. The
// bound is generous; it only turns a hang into a failure.
class RealTimeDeadline {
  public:
    explicit RealTimeDeadline(std::chrono::steady_clock::duration limit = std::chrono::seconds(30))
        : end_(std::chrono::steady_clock::now() + limit) {}

    bool Passed() const { return std::chrono::steady_clock::now() >= end_; }

    // Runs `step` until `done` holds or the deadline passes, giving the other threads a
    // moment between steps; true when done.
    template <class Done, class Step>
    bool StepUntil(Done done, Step step) const {
        while (!done()) {
            if (Passed()) {
                return false;
            }
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

  private:
    std::chrono::steady_clock::time_point end_;
};

}  // namespace engine::test
