#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

#include "engine/core/Coroutine.h"

namespace engine {

class Routine;

namespace wait {
struct Seconds {
    double until;  // in scaled game time
};
struct Frame {};
struct EndOfFrame {};
struct Until {
    std::function<bool()> done;
};
struct Child {
    std::uint64_t id;
};
}  // namespace wait

using WaitState = std::variant<std::monostate, wait::Seconds, wait::Frame, wait::EndOfFrame,
                               wait::Until, wait::Child>;

// A timed sequence: a coroutine run by the engine's scheduler, resumed once a frame at most.
class Routine {
  public:
    struct promise_type {
        WaitState wait;
        std::int64_t suspendedFrame = -1;
        std::exception_ptr failure;

        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        // A nested sequence runs on the same owner; the caller resumes when it ends.
        auto await_transform(Routine child);
        template <class Awaitable>
        Awaitable&& await_transform(Awaitable&& awaitable) {
            return std::forward<Awaitable>(awaitable);
        }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    Handle Release() { return std::exchange(handle_, {}); }

  private:
    Handle handle_;
};

// Sets what the suspended routine waits for; the scheduler checks it each frame.
struct WaitAwaiter {
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}
};

// Awaitables, in scaled game time.
WaitAwaiter WaitSeconds(double seconds);
WaitAwaiter NextFrame();
WaitAwaiter WaitEndOfFrame();
// GCC 12 destroys a lambda written inside the co_await expression twice, so a predicate that
// owns something (a shared_ptr capture) must be made in an ordinary function that returns the
// awaiter, as WaitForAnswer does; captures of `this` or references are safe either way.
WaitAwaiter WaitUntil(std::function<bool()> done);

struct ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}
};

inline auto Routine::promise_type::await_transform(Routine child) {
    return ChildAwaiter{std::move(child)};
}

}  // namespace engine
