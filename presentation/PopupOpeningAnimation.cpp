/*
 * Plays a popup's opening as a routine that starts tweens in stages and waits by their durations.
 * Open first calls PrepareOpening, which puts everything at its start, then runs AnimationRoutine
 * on the owner; subclasses override either and reuse OpenBackgroundAndBody and FinalWait. Absent
 * tweens are skipped and count as zero seconds.
 */
#include "presentation/PopupOpeningAnimation.h"

#include "platform/engine/AlphaTween.h"
#include "platform/engine/Node.h"
#include "platform/engine/PositionTween.h"

namespace tavik {

void PopupOpeningAnimation::Rewind(Tween* tween) {
    if (tween != nullptr) {
        tween->ResetToBeginning();
    }
}

void PopupOpeningAnimation::PlayForward(Tween* tween) {
    if (tween != nullptr) {
        tween->PlayForward();
    }
}

double PopupOpeningAnimation::DurationOf(const Tween* tween) {
    return tween != nullptr ? tween->Duration() : 0;
}

AlphaTween* PopupOpeningAnimation::HeadFade() const {
    return tavikHead != nullptr ? tavikHead->GetComponent<AlphaTween>() : nullptr;
}

PositionTween* PopupOpeningAnimation::HeadMove() const {
    return tavikHead != nullptr ? tavikHead->GetComponent<PositionTween>() : nullptr;
}

double PopupOpeningAnimation::FinalWait() const {
    // The head and the body start together and stage two has already waited for the body, so only
    // the difference is left: a 0.8 s slide with a 0.5 s body leaves 0.3 s.
    return DurationOf(HeadMove()) - DurationOf(popupBackgroundTween);
}

void PopupOpeningAnimation::Open() {
    PrepareOpening();
    Owner().StartRoutine(AnimationRoutine());
}

void PopupOpeningAnimation::PrepareOpening() {
    Rewind(backgroundTween);
    Rewind(popupBackgroundTween);
    if (popupBackgroundTween != nullptr) {
        popupBackgroundTween->Owner().SetActive(true);
    }
    if (PositionTween* move = HeadMove()) {
        // The end must be taken from the head's current place before the rewind below moves it to
        // the start of the slide.
        move->SetEndToCurrentValue();
        if (popupBackgroundTween != nullptr) {
            move->SetFrom(popupBackgroundTween->Owner().LocalPosition());
        }
    }
    Rewind(HeadFade());
    Rewind(HeadMove());
    Rewind(popupSpriteTween);
    Rewind(popupTextTween);
    for (Tween* button : buttonsTween) {
        Rewind(button);
    }
}

Routine PopupOpeningAnimation::OpenBackgroundAndBody() {
    PlayForward(backgroundTween);
    co_await wait(DurationOf(backgroundTween));
    PlayForward(popupBackgroundTween);
    PlayForward(HeadFade());
    PlayForward(HeadMove());
    co_await wait(DurationOf(popupBackgroundTween));
}

Routine PopupOpeningAnimation::AnimationRoutine() {
    co_await OpenBackgroundAndBody();
    PlayForward(popupSpriteTween);
    PlayForward(popupTextTween);
    for (Tween* button : buttonsTween) {
        PlayForward(button);
    }
    co_await wait(FinalWait());
}

} // namespace tavik
