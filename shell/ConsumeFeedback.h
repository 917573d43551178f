#pragma once

#include "platform/engine/Widget.h"

#include <string>

namespace tavik {

class AlphaTween;
class Label;
class PositionTween;
class Sprite;

// The small picture with a count that floats up and fades where a key or a bonus is spent or
// won. Placed by the screen that shows it; rises 200 units from where it stands when it starts.
class ConsumeFeedback : public Widget {
public:
    static constexpr float RISE = 200;
    static constexpr float PICTURE_WIDTH = 116;
    static constexpr double RISE_SECONDS = 0.8;

    explicit ConsumeFeedback(std::string name = "ConsumeFeedback");

    PositionTween* PositionAnimation = nullptr;
    tavik::AlphaTween* AlphaTween = nullptr;
    Sprite* FeedbackSprite = nullptr;
    Label* FeedbackLabel = nullptr;
    // The picture's width when created.
    int baseWidth = 0;

    // Shows `amount` beside the picture of `name` ("key" or a bonus name; any other name keeps
    // the picture shown last) and plays the rise and the fade from their start.
    void ActivateFeedback(const std::string& name, int amount);

    // The picture shown for a name, or empty for a name without one.
    static std::string SpriteFor(const std::string& name);

protected:
    void Start() override;
};

} // namespace tavik
