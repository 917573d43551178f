/*
 * Adds a banner to the staged popup opening by hiding it during preparation and showing it at full
 * size once the shared first two stages are over. The shadow's anchors move from the popup body to
 * the banner at that same moment.
 */
#include "presentation/PopupBannerOpeningAnimation.h"

#include "platform/engine/Tween.h"
#include "platform/engine/Widget.h"

namespace tavik {

void PopupBannerOpeningAnimation::AnchorShadowTo(Node* target) {
    if (topShadow == nullptr || target == nullptr) {
        return;
    }
    for (Anchor* anchor : {&topShadow->LeftAnchor(), &topShadow->RightAnchor(),
                           &topShadow->BottomAnchor(), &topShadow->TopAnchor()}) {
        anchor->target = target;
        // All four sides get the same plain target, so any earlier line or fixed setting is
        // cleared before the anchors are recomputed.
        anchor->line = nullptr;
        anchor->fixed = false;
    }
    topShadow->UpdateAnchors();
}

void PopupBannerOpeningAnimation::PrepareOpening() {
    PopupOpeningAnimation::PrepareOpening();
    if (topBannerBackground != nullptr) {
        topBannerBackground->SetLocalScale(0);
    }
    AnchorShadowTo(popupBackgroundTween != nullptr ? &popupBackgroundTween->Owner() : nullptr);
}

Routine PopupBannerOpeningAnimation::AnimationRoutine() {
    co_await OpenBackgroundAndBody();
    if (topBannerBackground != nullptr) {
        topBannerBackground->SetLocalScale(1);
    }
    // Done after the scale is back to 1, so that the shadow is not laid out against a banner of
    // zero size.
    AnchorShadowTo(topBannerBackground);
    PlayForward(popupTextTween);
    for (Tween* button : buttonsTween) {
        PlayForward(button);
    }
    co_await wait(FinalWait());
}

} // namespace tavik
