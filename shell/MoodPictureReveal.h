#pragma once

#include "platform/engine/Component.h"

namespace tavik {

// Brings the mood picture into view while its clip plays: the mood clips leave the picture
// hidden, small and low when they reset, so each time its frame animation starts this gives the
// picture its shown size and depth and fades it in.
class MoodPictureReveal final : public Component {
public:
    static constexpr double FADE_SECONDS = 0.25;

    MoodPictureReveal(Node& owner, float shownSize, int shownDepth)
        : Component(owner), shownSize(shownSize), shownDepth(shownDepth) {}

    bool Revealed() const { return revealed; }

protected:
    void Step(const FrameTime& time) override;

private:
    float shownSize;
    int shownDepth;
    bool revealed = false;
    double shownFor = 0;
};

} // namespace tavik
