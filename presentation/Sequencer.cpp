/*
 * Runs one animation sequence forward and backward in turn, using `opened` to choose the direction
 * and the sequence's Running flag to refuse overlapping runs. Its length is worked out once, at
 * construction.
 */
#include "presentation/Sequencer.h"

#include "platform/engine/Node.h"
#include "platform/engine/Tween.h"

namespace tavik {

Sequencer::Sequencer(Node& owner, SequencerType type, AnimationSequence sequence)
    : Component(owner), type(type), animSequence(std::move(sequence)),
      duration(ComputeDuration(animSequence)) {}

double Sequencer::ComputeDuration(const AnimationSequence& sequence) {
    double total = 0;
    for (const AnimationToRun& step : sequence.animationsToRun) {
        const Tween* timing = step.TimingTween();
        // A 0.5 s step whose tween has a 0.1 s delay, then a 0.3 s step without a tween, total 0.9
        // s.
        total += step.animationDuration + (timing != nullptr ? timing->Delay() : 0);
    }
    return total;
}

Sequencer* Sequencer::FindOnObject(const Node& object, SequencerType type) {
    for (Sequencer* sequencer : object.GetComponents<Sequencer>()) {
        if (sequencer->type == type) {
            return sequencer;
        }
    }
    return nullptr;
}

void Sequencer::RunSequence() {
    if (animSequence.Running) {
        return;
    }
    if (opened) {
        RunSequenceReversed();
        return;
    }
    opened = true;
    Owner().StartRoutine(animSequence.Run(Owner()));
}

void Sequencer::RunSequenceReversed() {
    if (animSequence.Running) {
        return;
    }
    Owner().StartRoutine(animSequence.RunReversed(Owner()));
    opened = false;
}

void Sequencer::ResetSequence() {
    animSequence.Reset();
    opened = false;
}

} // namespace tavik
