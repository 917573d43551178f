#pragma once

#include "content/RoundType.h"

namespace tavik {

// Where each step of the tutorial plays. The tutorial level's N quiz rounds come first (steps 0 to
// N - 1), then its clue rounds (steps N to N + 4), then its secret word (the last step), so a step
// index alone says which round is played and which script leads it.
class FTUEStepIndex {
public:
    FTUEStepIndex(int quizzRounds, int stepCount)
        : quizzRounds(quizzRounds), stepCount(stepCount) {}

    int QuizzRounds() const { return quizzRounds; }
    int StepCount() const { return stepCount; }
    int FirstClueStep() const { return quizzRounds; }
    int LastClueStep() const { return stepCount - 2; }
    int SecretStep() const { return stepCount - 1; }

    bool IsClueStep(int index) const { return index >= quizzRounds && index < SecretStep(); }
    bool IsSecretStep(int index) const { return index == SecretStep(); }
    // The kind of round the step plays; the secret word is proposed from a clue round's end.
    RoundType RoundTypeAt(int index) const {
        return index >= quizzRounds ? RoundType::CLUE : RoundType::QUIZZ;
    }
    // The round's position in the level's quiz list or clue list: the index itself, minus N from
    // the first clue step on.
    int RoundIndexAt(int index) const { return index >= quizzRounds ? index - quizzRounds : index; }
    // The step a resumed tutorial plays: the secret word has no round of its own, so it steps back
    // to the last clue round.
    int ResumeStep(int index) const { return IsSecretStep(index) ? index - 1 : index; }

private:
    int quizzRounds;
    int stepCount;
};

} // namespace tavik
