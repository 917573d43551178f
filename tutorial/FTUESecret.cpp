#include "tutorial/FTUESecret.h"

#include "platform/engine/Button.h"
#include "platform/engine/ColorTween.h"
#include "presentation/Tools.h"

namespace tavik {

namespace {

constexpr float DARKEN = -0.6f;

} // namespace

ColorTween* FTUESecret::HighlightTween() const {
    // The second colour tween: the first is the button's own state change.
    return BonusSecretButton != nullptr ? BonusSecretButton->GetComponent<ColorTween>(1) : nullptr;
}

void FTUESecret::GoToPhase15() {
    ColorTween* tween = HighlightTween();
    if (tween == nullptr) {
        return;
    }
    tween->SetTo(Tools::ChangeColorBrightness(tween->From(), DARKEN));
    tween->PlayForward();
}

void FTUESecret::EndPhase15() {
    ColorTween* tween = HighlightTween();
    if (tween == nullptr) {
        return;
    }
    BonusSecretButton->SetColor(tween->From());
    tween->SetEnabled(false);
}

} // namespace tavik
