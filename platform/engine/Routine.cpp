/*
 * Passes control between routines and their RoutineTask. Awaiting a routine links the child to its
 * parent and jumps into it; when the child ends, control jumps back and the parent rethrows any
 * failure the child stored. Timed waits go to the task's Suspend instead.
 */
#include "platform/engine/Routine.h"

#include "platform/Log.h"
#include "platform/engine/RoutineTask.h"

#include <cassert>
#include <stdexcept>
#include <string>

namespace tavik {

namespace {

std::string Describe(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown error";
    }
}

} // namespace

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    auto& promise = finished.promise();
    // A nested failure is not logged here: await_resume rethrows it in the parent, which may still
    // catch it.
    if (promise.continuation) {
        return promise.continuation;
    }
    // The outermost routine ended: nothing to go back to, the runner sees it finished.
    if (promise.failure) {
        Log::Error("Routine stopped by an error: " + Describe(promise.failure));
    }
    if (promise.task != nullptr) {
        promise.task->MarkFinished();
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    auto& promise = child.promise();
    promise.continuation = parent;
    // Set before the child runs, because its own waits suspend through this task; deeper children
    // copy it in turn.
    promise.task = parent.promise().task;
    return child;
}

void Routine::NestedAwaiter::await_resume() const {
    if (child && child.promise().failure) {
        std::rethrow_exception(child.promise().failure);
    }
}

// The awaiter owns the child's frame, which stays suspended at its end so the failure can still be
// read. Destroying a parent in mid-wait destroys the child too.
Routine::NestedAwaiter::~NestedAwaiter() {
    if (child) {
        child.destroy();
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) {
            handle.destroy();
        }
        // Emptying the source leaves one owner, so the frame is destroyed once.
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle) {
        handle.destroy();
    }
}

void RoutineWait::await_suspend(Routine::Handle waiting) const {
    assert(waiting.promise().task != nullptr && "a routine runs only once started on a node");
    waiting.promise().task->Suspend(waiting, *this);
}

RoutineWait wait(double seconds) {
    return {RoutineWait::Kind::GameTime, seconds, {}};
}

RoutineWait wait_realtime(double seconds) {
    return {RoutineWait::Kind::RealTime, seconds, {}};
}

RoutineWait next_frame() {
    return {RoutineWait::Kind::NextFrame, 0, {}};
}

RoutineWait until(std::function<bool()> condition) {
    return {RoutineWait::Kind::Condition, 0, std::move(condition)};
}

} // namespace tavik
