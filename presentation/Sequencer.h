#pragma once

#include "platform/engine/Component.h"
#include "presentation/AnimationSequence.h"
#include "presentation/SequencerType.h"

namespace tavik {

// A screen's declarative animation: one sequence that alternates between opening (a forward
// run) and closing (a backward run). Requests made while a run is in progress are dropped.
// Its routines run on the object it is on.
//
// A screen finds its opening and closing sequencers among the components of its own object by
// type (FindOnObject with START or END): they are its startAnimation and endAnimation.
class Sequencer : public Component {
public:
    SequencerType type = SequencerType::ANIMATION;
    AnimationSequence animSequence;
    // The forward run time: every top-level step's duration plus its tween's delay.
    double duration = 0;
    // The last run was forward.
    bool opened = false;

    Sequencer(Node& owner, SequencerType type, AnimationSequence sequence = {});

    // Forward, or backward when the last run was forward; nothing while running.
    void RunSequence();
    // Backward; nothing while running.
    void RunSequenceReversed();
    // Rewinds every tween and forgets the direction.
    void ResetSequence();

    bool IsRunning() const { return animSequence.Running; }

    // The forward run time of a sequence (sub-steps not counted).
    static double ComputeDuration(const AnimationSequence& sequence);
    // The first sequencer of that type on an object, or nullptr.
    static Sequencer* FindOnObject(const Node& object, SequencerType type);
};

} // namespace tavik
