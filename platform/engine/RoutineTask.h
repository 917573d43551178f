#pragma once

#include "platform/engine/Routine.h"

#include <coroutine>
#include <cstdint>

namespace tavik {

class Scene;

// One started routine with its nested ones: which coroutine waits, for what, since which frame.
// Owned by the runner of its node; handles see it through weak pointers.
class RoutineTask {
public:
    RoutineTask(Scene& scene, Routine routine);
    ~RoutineTask();
    RoutineTask(const RoutineTask&) = delete;
    RoutineTask& operator=(const RoutineTask&) = delete;

    // Runs the routine up to its first wait.
    void Begin();
    // True when its wait is over on the current frame.
    bool IsReady() const;
    // Resumes it from its wait, up to the next wait or its end.
    void Resume();
    // Ends it: at once, or when it next yields if it is the one running.
    void Stop();
    bool IsFinished() const { return finished; }

    // Called from inside the coroutine when it waits or ends.
    void Suspend(std::coroutine_handle<> waiting, const RoutineWait& wait);
    void MarkFinished() { finished = true; }

private:
    void RunLeaf();
    void DestroyFrame();

    Scene& scene;
    Routine root;
    std::coroutine_handle<> leaf;
    RoutineWait pending;
    std::uint64_t waitFrame = 0;
    double deadline = 0;
    bool executing = false;
    bool stopRequested = false;
    bool finished = false;
};

} // namespace tavik
