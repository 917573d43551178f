#include "shell/MoodPictureReveal.h"

#include "platform/engine/Sprite.h"
#include "presentation/SpriteFrameAnimation.h"

#include <algorithm>

namespace tavik {

void MoodPictureReveal::Step(const FrameTime& time) {
    auto* picture = dynamic_cast<Sprite*>(&Owner());
    const auto* animation =
        picture != nullptr ? picture->GetComponent<SpriteFrameAnimation>() : nullptr;
    if (animation == nullptr || animation->frames.empty()) {
        revealed = false;
        return;
    }
    if (!revealed) {
        if (!animation->IsPlaying()) {
            return;
        }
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
