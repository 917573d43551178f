#pragma once

#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"

#include <memory>
#include <vector>

namespace tavik {

class Scene;
class RoutineTask;

// The routines of one node, in the order started.
class RoutineRunner {
public:
    explicit RoutineRunner(Scene& scene) : scene(scene) {}
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    RoutineHandle Start(Routine routine);
    // Resumes, in order, the routines whose wait is over; routines started meanwhile wait for
    // the next frame.
    void Step();
    void StopAll();
    std::size_t RunningCount() const;

private:
    void DropFinished();

    Scene& scene;
    std::vector<std::shared_ptr<RoutineTask>> tasks;
};

} // namespace tavik
