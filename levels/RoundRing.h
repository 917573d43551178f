#pragma once

#include "content/RoundType.h"
#include "content/Sequence.h"
#include "platform/engine/Widget.h"
#include "progression/RoundState.h"
#include "services/ParameterTable.h"

#include <array>
#include <string>
#include <string_view>

namespace tavik {

class AlphaTween;
class Button;
class PositionTween;
class ScaleTween;

// One round entry of the level screen. It shows its round's state from the progression record
// in one of six looks (not available, won, lost, locked, being unlocked, to play) and, when
// tapped, opens the rules screen, opens a locked clue round with a key, or tells the player why
// it cannot.
class RoundRing : public Widget {
public:
    static constexpr double UNLOCK_SECONDS = 0.8;

    explicit RoundRing(std::string name = {});
    ~RoundRing() override;

    // One alpha tween per look: showing a look plays it forward, hiding it plays it backward.
    AlphaTween* notAvailableSprite = nullptr;
    AlphaTween* doneSprite = nullptr;
    AlphaTween* missSprite = nullptr;
    AlphaTween* lockSprite = nullptr;
    AlphaTween* unlockSprite = nullptr;
    AlphaTween* playLabel = nullptr;
    int index = 0;
    // The tap area; its press handlers are the entry's tap actions.
    Button* clickZone = nullptr;
    Sequence sequence;
    RoundType type = RoundType::QUIZZ;
    // What the rules screen is opened with.
    ParameterTable hash;
    // The entry's pulse.
    ScaleTween* myScale = nullptr;
    // Slides the entry into place when the screen opens.
    PositionTween* slideIn = nullptr;
    // The state shown last.
    RoundState state = RoundState::UNINITIALIZED;

    // The template the level screen makes its entries from: the six looks over a ring of the
    // round type's colour, the tap area, the pulse and the slide.
    static RoundRing& MakeFromTemplate(Widget& strip, const std::string& name, RoundType type);

    void Init(int roundIndex, const Sequence& level, RoundType roundType);
    // Shows the round's state as the record has it now and sets the tap action that goes with it.
    void UpdateStatus();

    // The look tweens in order: not available, done, miss, lock, unlock, play.
    std::array<AlphaTween*, 6> Looks() const;
    // Whether the pulse runs.
    bool Pulsing() const;

    // The tap actions.
    void OpenRound();
    void OpenWithKey();

private:
    void ShowOnly(AlphaTween* look);
    void PlayPulse();
    void StopPulse();
    // Offers a video for a life (type 1) or a key (type 0) from a shortage alert.
    void ShowShortage(const std::string& text, int videoType);
    void WatchVideo(int videoType);
    void OnVideoWatched(int videoType);
    RoundState ReadState() const;
    void LaunchEffect(std::string_view effect);
    Routine UpdateStatusLater();
};

} // namespace tavik
