/*
 * Manages the ownership of a coroutine frame and the suspending side of each wait. An awaiter
 * leaves in the promise what the routine waits for and the frame it stopped in, and the scheduler
 * reads both to decide when to resume it.
 */
#include "engine/core/Routine.h"

#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    // Moving onto itself would otherwise destroy the frame and keep its dead handle.
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

void WaitAwaiter::await_suspend(Routine::Handle handle) {
    handle.promise().wait = std::move(state);
    handle.promise().suspendedFrame = Time::frameCount();
}

void ChildAwaiter::await_suspend(Routine::Handle handle) {
    // The child runs at once, up to its first wait, before the parent's own wait is recorded.
    std::uint64_t id = Scheduler::Get().StartChild(std::move(child));
    handle.promise().wait = wait::Child{id};
    handle.promise().suspendedFrame = Time::frameCount();
}

WaitAwaiter WaitSeconds(double seconds) {
    // The deadline is fixed when this is called, not when the result is awaited.
    return {wait::Seconds{Time::time() + seconds}};
}
WaitAwaiter NextFrame() {
    return {wait::Frame{}};
}
WaitAwaiter WaitEndOfFrame() {
    return {wait::EndOfFrame{}};
}
WaitAwaiter WaitUntil(std::function<bool()> done) {
    return {wait::Until{std::move(done)}};
}

}  // namespace engine
