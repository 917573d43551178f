#include "presentation/AnimationSequence.h"

namespace tavik {

namespace {

// A run stopped with its node is no longer in progress; without this the sequence would refuse
// every later run.
struct RunningFlag {
    explicit RunningFlag(bool& flag) : flag(flag) { flag = true; }
    ~RunningFlag() { flag = false; }
    RunningFlag(const RunningFlag&) = delete;
    RunningFlag& operator=(const RunningFlag&) = delete;
    bool& flag;
};

} // namespace

Routine AnimationSequence::Run(Node& context) {
    const RunningFlag running(Running);
    for (AnimationToRun& step : animationsToRun) {
        co_await step.Execute(context);
    }
}

Routine AnimationSequence::RunReversed(Node& context) {
    const RunningFlag running(Running);
    for (auto step = animationsToRun.rbegin(); step != animationsToRun.rend(); ++step) {
        co_await step->ExecuteReversed(context);
    }
}

void AnimationSequence::Reset() {
    for (auto step = animationsToRun.rbegin(); step != animationsToRun.rend(); ++step) {
        step->Reset();
    }
}

} // namespace tavik
