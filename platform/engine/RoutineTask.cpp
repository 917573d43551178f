/*
 * Drives one chain of nested coroutines from wait to wait. Begin and Resume both go through
 * RunLeaf, which resumes the innermost waiting handle; while that runs, Suspend records the next
 * wait or MarkFinished notes the end. IsReady then checks the recorded wait against the scene's
 * clock and frame count. Begin must come before Resume, as it sets the first leaf.
 */
#include "platform/engine/RoutineTask.h"

#include "platform/Log.h"
#include "platform/engine/Scene.h"

#include <cassert>
#include <exception>

namespace tavik {

namespace {
// Clock sums drift by a few ulps (ten steps of 0.1 s make 0.9999999999999999 s); a deadline
// reached within this margin counts as reached.
constexpr double TIME_EPSILON = 1e-9;
} // namespace

RoutineTask::RoutineTask(Scene& scene, Routine routine) : scene(scene), root(std::move(routine)) {}

RoutineTask::~RoutineTask() {
    assert(!executing && "a routine's frame cannot be destroyed while it runs");
    DestroyFrame();
}

void RoutineTask::Begin() {
    if (!root.handle) {
        finished = true;
        return;
    }
    root.handle.promise().task = this;
    leaf = root.handle;
    RunLeaf();
}

bool RoutineTask::IsReady() const {
    // A wait recorded in frame 7 can end in frame 8 at the earliest, so even a wait of zero
    // seconds lasts until the next frame.
    if (finished || stopRequested || scene.FrameCount() <= waitFrame) {
        return false;
    }
    switch (pending.kind) {
    case RoutineWait::Kind::NextFrame:
        return true;
    case RoutineWait::Kind::GameTime:
        return scene.Clock().Now() + TIME_EPSILON >= deadline;
    case RoutineWait::Kind::RealTime:
        return scene.Clock().RealNow() + TIME_EPSILON >= deadline;
    case RoutineWait::Kind::Condition:
        try {
            return !pending.condition || pending.condition();
        } catch (const std::exception& error) {
            Log::Error(std::string("Routine stopped by an error: ") + error.what());
        } catch (...) {
            Log::Error("Routine stopped by an error: unknown error");
        }
        const_cast<RoutineTask*>(this)->Stop();
        return false;
    }
    return false;
}

void RoutineTask::Resume() {
    if (finished || stopRequested) {
        return;
    }
    RunLeaf();
}

void RoutineTask::RunLeaf() {
    // Cleared before resuming, since Suspend fills it in during the call and clearing it
    // afterwards would lose the new wait.
    pending = {};
    executing = true;
    leaf.resume();
    executing = false;
    // A Stop made from inside the routine only set the flag; the frame can go now that control has
    // left it.
    if (stopRequested || finished) {
        DestroyFrame();
        finished = true;
    }
}

void RoutineTask::Stop() {
    if (finished) {
        return;
    }
    stopRequested = true;
    if (!executing) {
        DestroyFrame();
        finished = true;
    }
}

void RoutineTask::Suspend(std::coroutine_handle<> waiting, const RoutineWait& wait) {
    leaf = waiting;
    pending = wait;
    waitFrame = scene.FrameCount();
    if (wait.kind == RoutineWait::Kind::GameTime) {
        deadline = scene.Clock().Now() + wait.seconds;
    } else if (wait.kind == RoutineWait::Kind::RealTime) {
        deadline = scene.Clock().RealNow() + wait.seconds;
    }
}

void RoutineTask::DestroyFrame() {
    pending = {};
    leaf = {};
    // Dropping the handle lets the destructor call this again after Stop without a double destroy.
    if (root.handle) {
        // Destroying the outermost frame destroys the nested ones it awaits.
        root.handle.destroy();
        root.handle = {};
    }
}

} // namespace tavik
