#pragma once

#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/engine/Sprite.h"
#include "shell/MoodAnimation.h"

#include <optional>

namespace tavik {

class AlphaTween;
class PositionTween;

// The mascot behind alerts: its face of the mood fades in 0.8 s after it is asked for and bobs
// gently until it is reset.
class MascotMood final : public Sprite, public MoodAnimation {
public:
    static constexpr double START_DELAY = 0.8;

    explicit MascotMood(std::string name = "MascotMood");

    void PlayVideo(VideoClipHandler::Theme theme) override;
    void ResetVideo() override;

    // The mood shown or about to show; nothing after a reset.
    std::optional<VideoClipHandler::Theme> Playing() const { return playing; }
    // Where the mascot rests; it bobs just above.
    void SetRestPosition(Vec2 position);

    static const char* SpriteFor(VideoClipHandler::Theme theme);

protected:
    void Start() override;

private:
    Routine ShowAfterDelay();

    std::optional<VideoClipHandler::Theme> playing;
    RoutineHandle showing;
    AlphaTween* fade = nullptr;
    PositionTween* bob = nullptr;
    Vec2 rest{};
};

} // namespace tavik
