#pragma once

#include "platform/engine/Component.h"

#include <functional>

namespace tavik {

// Brings the mood picture into view while its clip plays: the mood clips leave the picture
// hidden, small and low when they reset, so each time its frame animation starts this gives the
// picture its shown size and depth and fades it in. The clip belongs to the popup or panel that
// asked for it: once none that carries the picture is up, the clip stops and the picture hides.
class MoodPictureReveal final : public Component {
public:
    static constexpr double FADE_SECONDS = 0.25;

    // `carried` tells whether a popup or panel that carries the picture is up.
    MoodPictureReveal(Node& owner, float shownSize, int shownDepth, std::function<bool()> carried)
        : Component(owner), shownSize(shownSize), shownDepth(shownDepth),
          carried(std::move(carried)) {}

    bool Revealed() const { return revealed; }

protected:
    void Step(const FrameTime& time) override;

private:
    float shownSize;
    int shownDepth;
    std::function<bool()> carried;
    bool revealed = false;
    double shownFor = 0;
};

} // namespace tavik
