/*
 * Builds the steps of a screen's opening and stores them in a Sequencer component on that screen.
 * Each step adds a tween to its widget and ends at the alpha or scale the widget has at that
 * moment, so give widgets their final look first. RewindOpening later finds the component by its
 * START type.
 */
#include "shell/ScreenAnimations.h"

#include "platform/engine/AlphaTween.h"
#include "platform/engine/ScaleTween.h"
#include "platform/engine/Widget.h"
#include "presentation/Sequencer.h"
#include "shell/Menu.h"

namespace tavik::shellstyle {

namespace {

// Rises past full size and settles back.
AnimationCurve Overshoot() {
    // Peaks at 1.04 after 75% of the time; growing from 0.85, that is 0.85 + 0.15 * 1.04 = 1.006
    // of full size.
    return AnimationCurve({{0, 0, 0, 2.6f}, {0.75f, 1.04f, 0, 0}, {1, 1, 0, 0}});
}

} // namespace

AnimationToRun FadeInStep(Widget& widget, double seconds, float from) {
    auto& fade = widget.AddComponent<AlphaTween>(from, widget.Alpha(), seconds);
    fade.SetCurve(AnimationCurve::EaseOut());
    return AnimationToRun(&fade, nullptr, std::nullopt, seconds);
}

AnimationToRun GrowStep(Widget& widget, double seconds, float from) {
    const Vec2 full = widget.LocalScale();
    auto& grow = widget.AddComponent<ScaleTween>(full * from, full, seconds);
    grow.SetCurve(Overshoot());
    return AnimationToRun(&grow, nullptr, std::nullopt, seconds);
}

void SetOpening(Menu& screen, std::vector<AnimationToRun> steps) {
    AnimationSequence sequence;
    sequence.animationsToRun = std::move(steps);
    screen.AddComponent<Sequencer>(SequencerType::START, std::move(sequence));
}

void RewindOpening(Menu& screen) {
    if (Sequencer* opening = Sequencer::FindOnObject(screen, SequencerType::START)) {
        // An opening already under way is left to finish instead of jumping back.
        if (!opening->IsRunning()) {
            opening->ResetSequence();
        }
    }
}

} // namespace tavik::shellstyle
