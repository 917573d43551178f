#pragma once

#include "content/RewardPattern.h"
#include "platform/engine/NodeRef.h"
#include "platform/engine/Widget.h"

#include <functional>
#include <string>
#include <vector>

namespace tavik {

class AlphaTween;
class ParticleEmitter;
class Label;
class ProgressBar;
class ValueTween;

// The round's one vertical gauge: a countdown from the pattern's time (timer mode) or a stock of
// the level's points for the round that only penalties lower (points mode). Marks on the gauge
// show the reward steps; the level at the end chooses the reward and the points earned. A timer
// run down ends the round on a time out, a penalty that empties the points on an exhausted
// gauge.
class GamePlayRewardsManager : public Widget {
public:
    static constexpr double PENALTY_DURATION = 0.5;
    static constexpr double COOLDOWN_DURATION = 1;
    // The band above the best step in which the gauge blinks.
    static constexpr float WARNING_BAND = 0.1f;
    static constexpr float TICK_ICON_HEIGHT = 70;
    // Steps at most this many points apart would put their icons on top of each other: the
    // lower icon then stands this far below the upper tick.
    static constexpr int CLOSE_STEPS_PERCENT = 7;
    static constexpr float CLOSE_ICON_GAP = 57;
    static constexpr const char* TIME_OUT_REASON = "Temps écoulé\nVous perdez une vie";
    static constexpr const char* TIME_OUT_REASON_TUTORIAL = "Temps écoulé";
    static constexpr const char* EXHAUSTED_REASON =
        "Vous avez épuisé toute votre jauge\nVous perdez une vie";
    static constexpr const char* EXHAUSTED_REASON_TUTORIAL = "Vous avez épuisé toute votre jauge";

    explicit GamePlayRewardsManager(std::string name = "RewardsManager");
    ~GamePlayRewardsManager() override;

    // The parent of the ticks, a child of the bar's background kept at its bottom edge.
    Widget* RewardsStepParent = nullptr;
    // Makes one tick under the parent: a widget whose first child, "Icon", is a sprite with a
    // scale tween and a height tween.
    std::function<Widget&(Widget& parent)> tickTemplate;
    ProgressBar* RoundProgressBar = nullptr;
    int nbPointsMax = 0;
    int timerMax = 0;
    int currentPoints = 0;
    float currentTimer = 0;
    bool runningTime = false;
    std::vector<Widget*> ticks;
    // The first manager created.
    static inline GamePlayRewardsManager* instance = nullptr;
    int nbTimeBonusAsked = 0;
    RewardPattern reward;
    bool isBonusInCooldown = false;
    // Held while a popup or a video is over the round.
    bool pauseTimer = false;
    AlphaTween* ForegroundSpriteTweenAlpha = nullptr;
    Widget* progressBarBackground = nullptr;
    // The looping effect riding on the gauge's level.
    NodeRef<ParticleEmitter> gaugeFX;
    // The time left or the points left, written on the gauge.
    Label* gaugeValueLabel = nullptr;

    // Prepares the gauge for a round: full, with one tick per step of the pattern.
    void Set(const RewardPattern& pattern);
    void StartTimer();
    void StopTimer();
    // The gauge level: time left over full time, or points left over full points. Not clamped:
    // a penalty can take it below 0.
    float GetPercent() const;
    // The points earned: in timer mode the round's points in proportion to the time left.
    int GetNbPoints() const;
    float GetRewardPercent(int index) const;
    // Takes one penalty: the level's share of the full gauge, animated over 0.5 s.
    void AddPenalty();
    // The time bonus: the full time back. False beyond the round's limit.
    bool PauseTimer();
    // The refill bonus: the gauge full again. False when it is full already.
    bool RefillGauge();
    void UnpauseTimerAfterAlert() { pauseTimer = false; }
    // The ticks' icons get smaller while the keyboard is open, and back.
    void Shrink();
    void UnShrink();

    bool IsTimerMode() const;
    // A penalty animation is running.
    bool IsPenaltyRunning() const;

protected:
    void Update(const FrameTime& time) override;
    void LateUpdate(const FrameTime& time) override;

private:
    void SetGaugeValue(float value);
    void RideOnLevel(const NodeRef<ParticleEmitter>& effect, float value) const;
    void StartBlinking();
    void StopBlinking();
    void TimeOut();
    void Exhausted();
    void EndOnGauge(const char* reason, const char* tutorialReason);
    int PenaltyPercent() const;
    int RoundPointsEntry() const;
    void PlaceTicks();
    void DressIcon(Widget& tick, int index);
    void RefreshValueLabel();
    Routine GiftRoutine(NodeRef<Widget> icon, double delay);
    Routine Cooldown();

    ValueTween* penaltyTween = nullptr;
    // A timer penalty gives the time back to the countdown when it ends, unless the timer was
    // stopped meanwhile (an outcome taken while it ran).
    bool penaltyResumesTimer = false;
    NodeRef<ParticleEmitter> penaltyFX;
    // The blink was started and has not been told to stop: telling it once is enough, as the
    // fade back to full runs on from there.
    bool blinking = false;
};

} // namespace tavik
