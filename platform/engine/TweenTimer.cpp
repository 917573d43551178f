/*
 * Turns each frame's time into the seconds a tween moves, holding back the frame it was played on
 * and its delay.
 */
#include "platform/engine/TweenTimer.h"

#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"

namespace tavik {

void TweenTimer::MarkPlayed(const Node& owner) {
    const Scene* scene = owner.GetScene();
    playFrame = scene != nullptr ? scene->FrameCount() : 0;
}

std::optional<double> TweenTimer::Take(const FrameTime& time, bool ignoreTimeScale) {
    if (time.frame == playFrame) {
        return std::nullopt;
    }
    const double seconds = ignoreTimeScale ? time.realDeltaTime : time.deltaTime;
    if (delayLeft <= 0) {
        return seconds;
    }
    if (seconds + TIME_EPSILON < delayLeft) {
        delayLeft -= seconds;
        return std::nullopt;
    }
    // The frame that ends the delay hands on its surplus: 0.05 left and a step of 0.1 give 0.05.
    const double past = seconds - delayLeft;
    delayLeft = 0;
    return past < 0 ? 0 : past;
}

} // namespace tavik
