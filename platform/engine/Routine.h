#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace tavik {

class RoutineTask;

// A timed behaviour written as a C++20 coroutine, started on the node that owns it
// (Node::StartRoutine) and stepped once per frame:
//
//     Routine Ring::Reverse() {
//         justChangedDirection = true;
//         co_await wait(1.0); // game time
//         justChangedDirection = false;
//     }
//     StartRoutine(Reverse());
//
// Waits (all resume on a later frame, never the one they were asked in, except `until` when its
// condition already holds): wait(s) in game time, wait_realtime(s) in real time, next_frame(),
// until(pred). `co_await OtherRoutine()` runs another routine inline and resumes when it ends.
// A routine is stopped when its node is deactivated or destroyed, or through its handle; its
// frame is then destroyed, so a routine must only use what its node owns or outlives it.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr failure;
    };

    // Awaiting a routine runs it as a step of the awaiting one.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const;
        ~NestedAwaiter();
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    NestedAwaiter operator co_await() && noexcept { return {std::exchange(handle, {})}; }

private:
    friend class RoutineTask;
    explicit Routine(Handle h) : handle(h) {}
    Handle handle;
};

// What a routine waits for; made by the functions below and consumed by co_await.
struct RoutineWait {
    enum class Kind { NextFrame, GameTime, RealTime, Condition };
    Kind kind = Kind::NextFrame;
    double seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const { return kind == Kind::Condition && condition && condition(); }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const noexcept {}
};

// Resumes once `seconds` of game time (scaled) have passed, on a later frame; 0 means the next
// frame.
RoutineWait wait(double seconds);
// The same in real time, regardless of the time scale.
RoutineWait wait_realtime(double seconds);
// Resumes on the next frame.
RoutineWait next_frame();
// Resumes at once when the condition holds, else on the first later frame where it does. The
// condition is read once per frame; it must not use anything that can go away before it.
RoutineWait until(std::function<bool()> condition);

} // namespace tavik
