#include "shell/MoodPictureReveal.h"

#include "platform/engine/Sprite.h"
#include "presentation/SpriteFrameAnimation.h"

#include <algorithm>

namespace tavik {

void MoodPictureReveal::Step(const FrameTime& time) {
    auto* picture = dynamic_cast<Sprite*>(&Owner());
    auto* animation = picture != nullptr ? picture->GetComponent<SpriteFrameAnimation>() : nullptr;
    if (animation != nullptr && animation->IsPlaying() && carried && !carried()) {
        animation->Stop();
        picture->SetAlpha(0);
    }
    // A clip reset (and maybe given new frames at once) stops playing until it starts again:
    // the picture then stays as the reset left it.
    if (animation == nullptr || !animation->IsPlaying()) {
        revealed = false;
        return;
    }
    if (!revealed) {
        revealed = true;
        shownFor = 0;
        picture->SetSize(shownSize, shownSize);
        picture->SetDepth(shownDepth);
    } else {
        shownFor += time.deltaTime;
    }
    picture->SetAlpha(static_cast<float>(std::min(1.0, shownFor / FADE_SECONDS)));
}

} // namespace tavik
