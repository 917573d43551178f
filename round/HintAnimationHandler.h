#pragma once

#include "platform/engine/Widget.h"

#include <string>

namespace tavik {

class AlphaTween;
class Label;
class ScaleTween;
class Sprite;
class WidthTween;

// The hint banner of the round screen: an icon that pops, a background that widens to the text
// and the text fading in. It plays once per round.
class HintAnimationHandler : public Widget {
public:
    explicit HintAnimationHandler(std::string name = "HintBanner");

    ScaleTween* iconTween = nullptr;
    WidthTween* backgroundTween = nullptr;
    Label* hintLabel = nullptr;
    bool isPlayed = false;
    // The background's width beyond the text.
    int offset = 111;

    // Empties and hides the banner, ready to play again.
    void ResetAnimation();
    // Shows the text in the banner, unless it has played this round.
    void StartAnimation(const std::string& hintText);

private:
    Routine Play(std::string hintText);

    Sprite* icon = nullptr;
    Sprite* background = nullptr;
    AlphaTween* labelTween = nullptr;
};

} // namespace tavik
