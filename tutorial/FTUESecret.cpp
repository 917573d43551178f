#include "tutorial/FTUESecret.h"

#include "platform/engine/Button.h"
#include "platform/engine/ColorTween.h"
#include "presentation/Tools.h"

namespace tavik {

namespace {

constexpr float DARKEN = -0.6f;

} // namespace

ColorTween* FTUESecret::HighlightTween() const {
    // The button's state colours are not a tween: its one colour tween is the highlight.
    return BonusSecretButton != nullptr ? BonusSecretButton->GetComponent<ColorTween>() : nullptr;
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
