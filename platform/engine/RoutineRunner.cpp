/*
 * Holds a node's tasks, resumes the ready ones and drops the finished ones after each pass.
 */
#include "platform/engine/RoutineRunner.h"

#include "platform/engine/RoutineTask.h"

#include <algorithm>

namespace tavik {

RoutineRunner::~RoutineRunner() {
    StopAll();
}

RoutineHandle RoutineRunner::Start(Routine routine) {
    auto task = std::make_shared<RoutineTask>(scene, std::move(routine));
    tasks.push_back(task);
    // Listed first, so a StopAll made while it begins reaches it too.
    task->Begin();
    RoutineHandle handle(task);
    DropFinished();
    return handle;
}

void RoutineRunner::Step() {
    // A copy is walked because a resumed routine may start others, which would invalidate
    // iterators into tasks; it also keeps each task alive through the pass.
    const auto snapshot = tasks;
    for (const auto& task : snapshot) {
        if (task->IsReady()) {
            task->Resume();
        }
    }
    DropFinished();
}

void RoutineRunner::StopAll() {
    const auto snapshot = tasks;
    for (const auto& task : snapshot) {
        task->Stop();
    }
    DropFinished();
}

std::size_t RoutineRunner::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(
        tasks.begin(), tasks.end(), [](const auto& task) { return !task->IsFinished(); }));
}

void RoutineRunner::DropFinished() {
    std::erase_if(tasks, [](const auto& task) { return task->IsFinished(); });
}

} // namespace tavik
