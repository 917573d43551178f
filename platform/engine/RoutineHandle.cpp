/*
 * Locks the weak task on each call, so one already gone simply reads as not running.
 */
#include "platform/engine/RoutineHandle.h"

#include "platform/engine/RoutineTask.h"

namespace tavik {

bool RoutineHandle::IsRunning() const {
    const auto locked = task.lock();
    return locked && !locked->IsFinished();
}

void RoutineHandle::Stop() {
    if (const auto locked = task.lock()) {
        locked->Stop();
    }
}

} // namespace tavik
