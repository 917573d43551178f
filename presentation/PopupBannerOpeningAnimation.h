#pragma once

#include "presentation/PopupOpeningAnimation.h"

namespace tavik {

class Widget;

// The opening of a popup with a top banner: the banner appears at the third stage, and the
// shadow under it follows the popup body until then and the banner afterwards.
class PopupBannerOpeningAnimation : public PopupOpeningAnimation {
public:
    explicit PopupBannerOpeningAnimation(Node& owner) : PopupOpeningAnimation(owner) {}

    // A widget with four anchors.
    Widget* topShadow = nullptr;
    Node* topBannerBackground = nullptr;

    void PrepareOpening() override;
    Routine AnimationRoutine() override;

private:
    void AnchorShadowTo(Node* target);
};

} // namespace tavik
