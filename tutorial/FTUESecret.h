#pragma once

#include "tutorial/FTUEStep.h"

namespace tavik {

class ColorTween;

// The secret word: the clue end screen's letter bonus for the secret word is made to stand out.
class FTUESecret final : public FTUEStep {
public:
    using FTUEStep::FTUEStep;

    // The clue end screen's secret-word bonus button; set when that screen is known.
    Button* BonusSecretButton = nullptr;

    // The button's colour tween darkens it, drawing the eye.
    void GoToPhase15();
    // The button's own colour again, and its tween stopped.
    void EndPhase15();

private:
    ColorTween* HighlightTween() const;
};

} // namespace tavik
