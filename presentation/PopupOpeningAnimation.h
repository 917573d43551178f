#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

#include <vector>

namespace tavik {

class AlphaTween;
class PositionTween;
class Tween;

// The fixed three-stage opening of a popup: the dimming background fades in; then the popup
// body comes in while the mascot's head fades in and slides from the body's place to its own;
// then the picture, the text and the buttons come in. The tweens belong to the popup and must
// outlive this component; any may be absent. Runs its routine on the object it is on.
class PopupOpeningAnimation : public Component {
public:
    explicit PopupOpeningAnimation(Node& owner) : Component(owner) {}

    Tween* backgroundTween = nullptr;
    // The popup body's tween; its object is the popup body.
    Tween* popupBackgroundTween = nullptr;
    // The mascot's head, with a fade and a position tween.
    Node* tavikHead = nullptr;
    Tween* popupTextTween = nullptr;
    Tween* popupSpriteTween = nullptr;
    std::vector<Tween*> buttonsTween;

    // PrepareOpening, then the opening routine.
    void Open();

    // Every tween back at its start, the body shown, the head's slide set to end where the head
    // stands now and start from the body's place.
    virtual void PrepareOpening();
    virtual Routine AnimationRoutine();

protected:
    AlphaTween* HeadFade() const;
    PositionTween* HeadMove() const;
    // Stages one and two.
    Routine OpenBackgroundAndBody();
    // What stage three waits: the head's slide outlasts the body by that much.
    double FinalWait() const;

    static void Rewind(Tween* tween);
    static void PlayForward(Tween* tween);
    static double DurationOf(const Tween* tween);
};

} // namespace tavik
