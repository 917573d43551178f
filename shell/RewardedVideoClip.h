#pragma once

#include "platform/ads/VideoClipPlayer.h"
#include "platform/engine/Panel.h"

#include <functional>

namespace tavik {

class Button;
class Label;
class Sprite;
class Widget;

// The desktop's rewarded video: a short promotion of the game shown over everything, with a
// countdown to the reward and a close button. Closing before the countdown ends forfeits the
// reward; once it has ended the clip waits for the player to close it. Its time runs in real
// time, whatever the game clock's scale.
class RewardedVideoClip final : public Panel, public VideoClipPlayer {
public:
    explicit RewardedVideoClip(std::string name = "RewardedVideoClip");

    void Play(double seconds, std::function<void(bool watchedToTheEnd)> done) override;
    bool Playing() const override { return static_cast<bool>(onDone); }

    double RemainingSeconds() const { return remaining; }
    Button& CloseButton() const { return *closeButton; }
    Label& CountdownLabel() const { return *countdown; }

protected:
    void Update(const FrameTime& time) override;

private:
    void BuildBackdrop();
    void BuildPromotion();
    void BuildBars();
    void ShowRemaining();
    void Close();

    std::function<void(bool)> onDone;
    double duration = 0;
    double remaining = 0;
    double elapsed = 0;
    Button* closeButton = nullptr;
    Label* countdown = nullptr;
    Label* closeHint = nullptr;
    Widget* progressFill = nullptr;
    Sprite* mascot = nullptr;
    Widget* stage = nullptr;
};

} // namespace tavik
