#pragma once

#include <memory>

namespace tavik {

class RoutineTask;

// The starter's hold on a running routine: it can ask whether the routine still runs and stop
// it. Move-only; dropping the handle leaves the routine running. It never dangles: once the
// routine has ended, or its node is gone, it answers "not running" and Stop does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task(std::move(task)) {}
    RoutineHandle(RoutineHandle&&) noexcept = default;
    RoutineHandle& operator=(RoutineHandle&&) noexcept = default;
    RoutineHandle(const RoutineHandle&) = delete;
    RoutineHandle& operator=(const RoutineHandle&) = delete;

    bool IsRunning() const;
    // Stops the routine; its frame is destroyed at once, or as soon as it yields when the
    // routine stops itself.
    void Stop();
    // Stops the routine and forgets it.
    void Reset() {
        Stop();
        task.reset();
    }

private:
    std::weak_ptr<RoutineTask> task;
};

} // namespace tavik
