/*
 * Runs the round's reward gauge, measured in seconds for timer rounds and in points for the
 * others. Set loads the current round's limits and reward ticks, StartTimer lets Update drain the
 * clock, and AddPenalty lowers either measure through one shared tween. GetPercent turns both into
 * the level that the bar and the riding effects follow. runningTime says whether the clock is
 * going, while pauseTimer holds it without stopping it. An empty gauge leads through TimeOut or
 * Exhausted to EndOnGauge, which ends the round as lost.
 */
#include "round/GamePlayRewardsManager.h"

#include "content/LevelsLoader.h"
#include "platform/Log.h"
#include "platform/engine/AlphaTween.h"
#include "platform/engine/HeightTween.h"
#include "platform/engine/Label.h"
#include "platform/engine/ProgressBar.h"
#include "platform/engine/ScaleTween.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ValueTween.h"
#include "presentation/AudioManager.h"
#include "presentation/FXManager.h"
#include "progression/PlayerManager.h"
#include "progression/ProgressionDatas.h"
#include "round/BonusesManager.h"
#include "round/GameplayMenu.h"
#include "round/QuizzRoundStates.h"

#include <cmath>
#include <cstdio>

namespace tavik {

namespace {

constexpr float ICON_GROWN_SCALE = 1.5f;
constexpr double ICON_GROW_DURATION = 0.7;
constexpr float ICON_SHRUNK_FACTOR = 0.8f;
constexpr double ICON_SHRINK_DURATION = 0.3;

// Nearest integer, a half going to the even neighbour.
int RoundHalfEven(double value) {
    // 2.5 gives 2 and 3.5 gives 4. nearbyint follows the current floating-point rounding mode, so
    // this relies on the default one.
    return static_cast<int>(std::nearbyint(value));
}

bool IsQuizzRound() {
    return LevelsLoader::CurrentRoundPattern.IsQuizz();
}

// A level whose list is too short gets 0 and a log line rather than a read past the end.
int EntryAt(const std::vector<int>& list, int index, const char* listName) {
    if (index < 0 || index >= static_cast<int>(list.size())) {
        Log::Error(std::string("[GamePlayRewardsManager] No entry ") + std::to_string(index) +
                   " in " + listName + " of level " +
                   std::to_string(LevelsLoader::CurrentSequence.numSequence));
        return 0;
    }
    return list[static_cast<std::size_t>(index)];
}

// The icon is the tick's first child. Null when there is no child or it is not a Sprite, so
// callers have to test it.
Sprite* IconOf(Widget& tick) {
    return tick.ChildCount() > 0 ? dynamic_cast<Sprite*>(tick.Child(0)) : nullptr;
}

} // namespace

GamePlayRewardsManager::GamePlayRewardsManager(std::string name) : Widget(std::move(name)) {
    if (instance == nullptr) {
        instance = this;
    }
    // One tween serves both kinds of round, which is why AddPenalty sets all its callbacks anew
    // each time.
    penaltyTween = &AddComponent<ValueTween>();
}

GamePlayRewardsManager::~GamePlayRewardsManager() {
    if (instance == this) {
        instance = nullptr;
    }
}

bool GamePlayRewardsManager::IsTimerMode() const {
    const RoundCategory* pattern = LevelsLoader::CurrentRoundPattern.RoundPattern;
    return pattern != nullptr && pattern->roundUseTimer;
}

bool GamePlayRewardsManager::IsPenaltyRunning() const {
    return penaltyTween->IsRunning();
}

int GamePlayRewardsManager::RoundPointsEntry() const {
    const Points& points = LevelsLoader::CurrentSequence.pointsList;
    return IsQuizzRound()
               ? EntryAt(points.quizzPoints, LevelsLoader::CurrentRoundIndex, "quizzPoints")
               : EntryAt(points.cluePoints, LevelsLoader::CurrentRoundIndex, "cluePoints");
}

// Needs LevelsLoader's current sequence, round pattern and round index to be in place already. The
// clock's running and pause flags are left as they were.
void GamePlayRewardsManager::Set(const RewardPattern& pattern) {
    // Stopped first, since its callbacks write the timer or the points and a leftover penalty
    // would overwrite the fresh values.
    penaltyTween->Stop();
    penaltyResumesTimer = false;
    reward = pattern;
    nbPointsMax = RoundPointsEntry();
    const RoundCategory* roundPattern = LevelsLoader::CurrentRoundPattern.RoundPattern;
    timerMax = roundPattern != nullptr ? roundPattern->roundTimerMaxValue : 0;
    currentPoints = nbPointsMax;
    currentTimer = static_cast<float>(timerMax);
    SetGaugeValue(1);

    // A gauge without a tick parent still works, just without reward marks.
    if (RewardsStepParent == nullptr) {
        return;
    }
    for (Node* child : RewardsStepParent->Children()) {
        child->Destroy();
    }
    // These pointers refer to the children just destroyed; Shrink and PlaceTicks would otherwise
    // still use them.
    ticks.clear();
    const float barHeight = progressBarBackground != nullptr ? progressBarBackground->Height() : 0;
    // ticks[i] belongs to rewardStep[i]; DressIcon and PlaceTicks depend on this pairing.
    for (std::size_t i = 0; i < reward.rewardStep.size() && tickTemplate; ++i) {
        Widget& tick = tickTemplate(*RewardsStepParent);
        ticks.push_back(&tick);
        // A step at 75 percent on a bar 400 high lands at 300.
        const float y = static_cast<float>(reward.rewardStep[i].percentStep) / 100 * barHeight;
        tick.SetLocalPosition({tick.LocalPosition().x, y});
        // Expects the steps from the highest percent down, as closeness is the previous step minus
        // this one. The lower icon then shifts by what the ticks lack of the gap: with a gap of 60
        // and ticks 40 apart, it moves down 20.
        if (i > 0 && reward.rewardStep[i - 1].percentStep - reward.rewardStep[i].percentStep <=
                         CLOSE_STEPS_PERCENT) {
            if (Sprite* icon = IconOf(tick)) {
                const float previousY = ticks[i - 1]->LocalPosition().y;
                const Vec2 at = icon->LocalPosition();
                icon->SetLocalPosition({at.x, at.y - (CLOSE_ICON_GAP - (previousY - y))});
            }
        }
        DressIcon(tick, static_cast<int>(i));
    }
}

void GamePlayRewardsManager::DressIcon(Widget& tick, int index) {
    Sprite* icon = IconOf(tick);
    if (icon == nullptr) {
        return;
    }
    icon->SetType(SpriteType::Simple);
    // Staggers the icons: the first grows after 1.6 s, the second after 2.2 s, the third after 2.8
    // s.
    const double delay = (index + 1) * 0.6 + 1;
    if (auto* grow = icon->GetComponent<ScaleTween>()) {
        grow->SetTo({ICON_GROWN_SCALE, ICON_GROWN_SCALE});
        grow->SetDuration(ICON_GROW_DURATION);
        grow->SetDelay(delay);
        grow->ResetToBeginning();
        grow->PlayForward();
    }
    // Passed as a NodeRef because another Set can destroy the icon before the delay is over.
    StartRoutine(GiftRoutine(NodeRef<Widget>(icon), delay));

    const std::string& name = reward.rewardStep[static_cast<std::size_t>(index)].name;
    bool dressed = true;
    if (name == "2key") {
        icon->SetSpriteName("icon_jaugebonus_clef");
        icon->MakePixelPerfect();
        // Tiling repeats the picture, so doubling the width shows two keys: 50 wide becomes 100.
        // The natural size has to be taken first, and the max avoids dividing by a zero height.
        icon->SetType(SpriteType::Tiled);
        icon->SetKeepAspect(KeepAspect::Free);
        icon->SetWidth(icon->Width() * 2);
        icon->SetAspectRatio(icon->Width() / std::max(icon->Height(), 1.0f));
    } else if (name == "1key") {
        icon->SetSpriteName("icon_jaugebonus_clef");
        icon->MakePixelPerfect();
        icon->SetKeepAspect(KeepAspect::Free);
        icon->SetAspectRatio(icon->SourceAspect());
    } else if (name == "bonus") {
        icon->SetSpriteName("icon_jaugebonus_cadeau1");
        icon->MakePixelPerfect();
        icon->SetKeepAspect(KeepAspect::Free);
        icon->SetAspectRatio(icon->SourceAspect());
    } else {
        // An unknown reward name keeps the picture and size the tick template came with.
        dressed = false;
    }
    if (dressed) {
        icon->SetKeepAspect(KeepAspect::BasedOnHeight);
        icon->SetHeight(TICK_ICON_HEIGHT);
    }
    if (auto* height = icon->GetComponent<HeightTween>()) {
        // Tiles are drawn at their natural size: a smaller tiled icon would cut its last key.
        const float factor = icon->Type() == SpriteType::Tiled ? 1 : ICON_SHRUNK_FACTOR;
        // Read after the final height is set, so Shrink starts from the size on show: an icon 100
        // high goes to 80, a tiled one stays at 100.
        height->SetFrom(icon->Height());
        height->SetTo(icon->Height() * factor);
        height->SetDuration(ICON_SHRINK_DURATION);
    }
}

Routine GamePlayRewardsManager::GiftRoutine(NodeRef<Widget> icon, double delay) {
    // Comes before the wait, so the sound does not share the icon's delay.
    AudioManager::PlaySound(SoundID::SM_02_BEGIN_GAUGE);
    co_await wait(delay);
    if (Widget* target = icon.Get()) {
        const NodeRef<ParticleEmitter> burn =
            FXManager::LaunchFXStatic("PFX_ChronoBurn_SHOT00", *target, FXManager::Side::CENTER,
                                      true, FXManager::RenderQueueMode::Behind, target);
        if (ParticleEmitter* effect = burn.Get()) {
            // Measured from the pivot, this is the icon's right edge: 80 wide with a pivot of 0.5
            // gives 40.
            effect->SetLocalPosition(
                {target->Width() * (1 - target->Pivot().x), effect->LocalPosition().y});
        }
    }
}

// Does not refill the clock; Set does that. Resetting nbTimeBonusAsked makes the time bonus limit
// count from each start.
void GamePlayRewardsManager::StartTimer() {
    runningTime = true;
    nbTimeBonusAsked = 0;
    if (progressBarBackground != nullptr) {
        const Widget* front =
            RoundProgressBar != nullptr ? RoundProgressBar->Foreground() : nullptr;
        gaugeFX = FXManager::LaunchFXStatic("PFX_ChronoBurn_LOOP00", *progressBarBackground,
                                            FXManager::Side::TOP, false,
                                            FXManager::RenderQueueMode::InFront, front);
    }
}

void GamePlayRewardsManager::StopTimer() {
    if (ForegroundSpriteTweenAlpha != nullptr) {
        ForegroundSpriteTweenAlpha->SetEnabled(false);
        ForegroundSpriteTweenAlpha->ResetToBeginning();
    }
    runningTime = false;
    // A penalty animation may still be under way; without this its completion would set the clock
    // running again.
    penaltyResumesTimer = false;
    blinking = false;
    FXManager::StopFXStatic(gaugeFX, false);
}

// Normally between 0 and 1, though a large penalty can push it below 0. A maximum of 0 reads as an
// empty gauge.
float GamePlayRewardsManager::GetPercent() const {
    if (IsTimerMode()) {
        return timerMax != 0 ? currentTimer / static_cast<float>(timerMax) : 0;
    }
    return nbPointsMax != 0 ? static_cast<float>(currentPoints) / static_cast<float>(nbPointsMax)
                            : 0;
}

int GamePlayRewardsManager::GetNbPoints() const {
    if (IsTimerMode()) {
        if (timerMax == 0) {
            return 0;
        }
        // Points shrink with the time left and are cut to a whole number: 100 points with 20 of 60
        // seconds left give 33.
        return static_cast<int>(static_cast<float>(nbPointsMax) * currentTimer /
                                static_cast<float>(timerMax));
    }
    return currentPoints;
}

float GamePlayRewardsManager::GetRewardPercent(int index) const {
    if (index < 0 || index >= static_cast<int>(reward.rewardStep.size())) {
        return 0;
    }
    return static_cast<float>(reward.rewardStep[static_cast<std::size_t>(index)].percentStep) *
           0.01f;
}

// Works in two steps: the round's entry gives a penalty id, and the content gives that penalty's
// percentage. Quiz and clue rounds read the same percentage field. If the id is not found the
// result is 0, so the penalty costs nothing.
int GamePlayRewardsManager::PenaltyPercent() const {
    const PenaltyList& penalties = LevelsLoader::CurrentSequence.penaltyList;
    const int id =
        IsQuizzRound()
            ? EntryAt(penalties.penaltiesQuizz, LevelsLoader::CurrentRoundIndex, "penaltiesQuizz")
            : EntryAt(penalties.penaltiesClue, LevelsLoader::CurrentRoundIndex, "penaltiesClue");
    const Penalty* penalty =
        LevelsLoader::LD != nullptr ? LevelsLoader::LD->FindPenalty(id) : nullptr;
    if (penalty == nullptr) {
        Log::Error("[GamePlayRewardsManager] Penalty not found : " + std::to_string(id));
        return 0;
    }
    return penalty->quizzRingPercent;
}

// The loss is a share of the maximum, not of what is left, so repeated penalties of one percentage
// each cost the same.
void GamePlayRewardsManager::AddPenalty() {
    const int percent = PenaltyPercent();
    if (IsTimerMode()) {
        // With a 45 s maximum and 10 percent, 4.5 rounds to 4 and a clock at 30 heads for 26. The
        // target may be negative; Update then ends the round once the clock resumes.
        const float target =
            currentTimer - static_cast<float>(RoundHalfEven(timerMax * percent / 100.0));
        // The countdown halts during the animation, since Update and the tween would both be
        // writing currentTimer.
        penaltyTween->onStart = [this] {
            runningTime = false;
            penaltyResumesTimer = true;
        };
        penaltyTween->onUpdate = [this](double value) {
            currentTimer = static_cast<float>(value);
            SetGaugeValue(GetPercent());
            RideOnLevel(gaugeFX, GetPercent());
        };
        penaltyTween->onComplete = [this] {
            // StopTimer clears the flag, so a round that ended during the animation does not get
            // its clock back.
            if (penaltyResumesTimer) {
                runningTime = true;
            }
            penaltyResumesTimer = false;
        };
        penaltyTween->Play(currentTimer, target, PENALTY_DURATION);
        return;
    }

    if (progressBarBackground != nullptr) {
        const Widget* front =
            RoundProgressBar != nullptr ? RoundProgressBar->Foreground() : nullptr;
        penaltyFX = FXManager::LaunchFXStatic("PFX_ChronoBurn_LOOP00", *progressBarBackground,
                                              FXManager::Side::TOP, false,
                                              FXManager::RenderQueueMode::InFront, front);
    }
    // For 100 points and 25 percent, the first penalty goes from 100 to 75.
    const int target = currentPoints - RoundHalfEven(nbPointsMax * percent / 100.0);
    // Clears the callback a timer round may have left on the shared tween.
    penaltyTween->onStart = nullptr;
    penaltyTween->onUpdate = [this](double value) {
        currentPoints = static_cast<int>(std::lround(value));
        SetGaugeValue(GetPercent());
        RideOnLevel(penaltyFX, GetPercent());
    };
    penaltyTween->onComplete = [this] {
        // Tested on completion, so the player sees the gauge drain before the round ends.
        if (currentPoints <= 0) {
            Exhausted();
        }
        FXManager::StopFXStatic(penaltyFX, false);
    };
    penaltyTween->Play(currentPoints, target, PENALTY_DURATION);
}

// Fills the clock back to its maximum; pauseTimer is not touched. The cooldown starts before the
// limit is checked, so a refused request also begins one.
bool GamePlayRewardsManager::PauseTimer() {
    StartRoutine(Cooldown());
    Log::Info("nbTimeBonusAsked:" + std::to_string(nbTimeBonusAsked));
    const QuizzCategory* quizz = LevelsLoader::CurrentRoundPattern.Quizz();
    // A limit of 0 means unlimited.
    if (quizz != nullptr && quizz->quizzBonusTimerAddNumber != 0 &&
        nbTimeBonusAsked >= quizz->quizzBonusTimerAddNumber) {
        return false;
    }
    nbTimeBonusAsked += 1;
    // With a limit of 2, the second use switches the buttons off and a third request is refused
    // above. With a limit of 0 this never matches, as the count is already at least 1.
    if (quizz != nullptr && nbTimeBonusAsked == quizz->quizzBonusTimerAddNumber &&
        BonusesManager::instance != nullptr) {
        BonusesManager::instance->DisableBonus("BonusTime");
    }
    currentTimer = static_cast<float>(timerMax);
    return true;
}

// Returns false on a gauge that is already full, so the caller does not spend the bonus.
bool GamePlayRewardsManager::RefillGauge() {
    StartRoutine(Cooldown());
    if (IsTimerMode()) {
        // Exact comparison works because a full clock is assigned from this same conversion.
        if (currentTimer == static_cast<float>(timerMax)) {
            return false;
        }
        currentTimer = static_cast<float>(timerMax);
    } else {
        if (currentPoints == nbPointsMax) {
            return false;
        }
        currentPoints = nbPointsMax;
    }
    SetGaugeValue(1);
    NodeRef<ParticleEmitter> flash;
    if (progressBarBackground != nullptr) {
        const Widget* front =
            RoundProgressBar != nullptr ? RoundProgressBar->Foreground() : nullptr;
        flash = FXManager::LaunchFXStatic("PFX_CircleBIGShot_01", *progressBarBackground,
                                          FXManager::Side::TOP, true,
                                          FXManager::RenderQueueMode::InFront, front);
    }
    // In timer rounds penalties lower currentTimer and leave currentPoints at its maximum, so a
    // round worth points gets 1 here too.
    const float level =
        nbPointsMax != 0 ? static_cast<float>(currentPoints) / static_cast<float>(nbPointsMax) : 0;
    SetGaugeValue(level);
    RideOnLevel(flash, level);
    return true;
}

// Only raises and lowers the flag; refusing a bonus meanwhile is up to the caller, as
// BonusesManager does.
Routine GamePlayRewardsManager::Cooldown() {
    isBonusInCooldown = true;
    co_await wait(COOLDOWN_DURATION);
    isBonusInCooldown = false;
}

// Plays the height tween that DressIcon prepared, and UnShrink runs it backwards. Tiled icons have
// equal ends and keep their size.
void GamePlayRewardsManager::Shrink() {
    for (Widget* tick : ticks) {
        if (Sprite* icon = IconOf(*tick)) {
            if (auto* height = icon->GetComponent<HeightTween>()) {
                height->PlayForward();
            }
        }
    }
}

void GamePlayRewardsManager::UnShrink() {
    for (Widget* tick : ticks) {
        if (Sprite* icon = IconOf(*tick)) {
            if (auto* height = icon->GetComponent<HeightTween>()) {
                height->PlayReverse();
            }
        }
    }
}

void GamePlayRewardsManager::Update(const FrameTime& time) {
    // Placed before the early return so the label also follows point rounds, penalties and a
    // paused clock.
    RefreshValueLabel();
    if (pauseTimer || !runningTime) {
        return;
    }
    // The frame that brings the clock to zero only draws the empty bar; the next running frame
    // goes on to the time-out.
    if (currentTimer > 0) {
        currentTimer -= static_cast<float>(time.deltaTime);
        const float value = GetPercent();
        SetGaugeValue(value);
        RideOnLevel(gaugeFX, value);
        if (reward.rewardStep.empty() || ForegroundSpriteTweenAlpha == nullptr) {
            return;
        }
        const float best = GetRewardPercent(0);
        // Warns shortly before the best reward is lost: with that step at 0.75 and a band of 0.05,
        // blinking starts below 0.80 and ends under 0.75. The IsEnabled test keeps it from
        // restarting each frame.
        if (value < best + WARNING_BAND && value > best &&
            !ForegroundSpriteTweenAlpha->IsEnabled()) {
            StartBlinking();
        } else if (blinking && value < best) {
            StopBlinking();
        }
        return;
    }
    // Without a round menu nothing is ended, and the test is repeated on the next running frame.
    if (GameplayMenu::instance != nullptr) {
        TimeOut();
    }
}

void GamePlayRewardsManager::StartBlinking() {
    blinking = true;
    ForegroundSpriteTweenAlpha->SetTo(0);
    ForegroundSpriteTweenAlpha->SetStyle(TweenStyle::PingPong);
    ForegroundSpriteTweenAlpha->PlayForward();
    if (progressBarBackground != nullptr) {
        FXManager::LaunchFXStatic("PFX_ChronoEnd_SHOT00", *progressBarBackground,
                                  FXManager::Side::CENTER, true,
                                  FXManager::RenderQueueMode::InFront, progressBarBackground);
    }
}

void GamePlayRewardsManager::StopBlinking() {
    blinking = false;
    ForegroundSpriteTweenAlpha->SetEnabled(false);
    // Blinking aimed at alpha 0; the tween is turned towards 1 and set to play once so that the
    // bar settles fully visible.
    ForegroundSpriteTweenAlpha->SetTo(1);
    ForegroundSpriteTweenAlpha->PlayForward();
    ForegroundSpriteTweenAlpha->SetStyle(TweenStyle::Once);
    ForegroundSpriteTweenAlpha->PlayForward();
}

void GamePlayRewardsManager::TimeOut() {
    // Stopping first keeps Update from coming back here on the following frame.
    StopTimer();
    EndOnGauge(TIME_OUT_REASON, TIME_OUT_REASON_TUTORIAL);
}

void GamePlayRewardsManager::Exhausted() {
    EndOnGauge(EXHAUSTED_REASON, EXHAUSTED_REASON_TUTORIAL);
}

void GamePlayRewardsManager::EndOnGauge(const char* reason, const char* tutorialReason) {
    GameplayMenu* round = GameplayMenu::instance;
    // A penalty animation can finish after another outcome was taken: the round ends once.
    if (round == nullptr || !round->IsPlaying()) {
        return;
    }
    // The loss is recorded and saved before EndLevel is called. Clue rounds record nothing at this
    // point.
    if (IsQuizzRound()) {
        SetQuizzRoundResult(RoundState::MISS, false);
        // The states must outlast a crash before the next save.
        if (LevelsLoader::instance != nullptr) {
            LevelsLoader::instance->SaveProgression();
        }
        // The event is held back during the tutorial.
        if (PlayerManager::HasEndedTuto()) {
            ProgressionDatas::OnRoundStatesChanged.Invoke();
        }
    }
    round->EndLevel(false, 0, PlayerManager::HasEndedTuto() ? reason : tutorialReason);
}

void GamePlayRewardsManager::SetGaugeValue(float value) {
    if (RoundProgressBar != nullptr) {
        RoundProgressBar->SetValue(value);
    }
}

void GamePlayRewardsManager::RideOnLevel(const NodeRef<ParticleEmitter>& effect,
                                         float value) const {
    ParticleEmitter* target = effect.Get();
    if (target == nullptr || progressBarBackground == nullptr) {
        return;
    }
    const float height = progressBarBackground->Height();
    // Positions count from the bar's middle: on a bar 400 high, 0.75 gives 100 and an empty gauge
    // gives -200.
    target->SetLocalPosition({target->LocalPosition().x, height * value - height / 2});
}

void GamePlayRewardsManager::LateUpdate(const FrameTime& /*time*/) {
    PlaceTicks();
}

// Repeats the placing each frame from the bar's present height, so the ticks follow a bar resized
// after Set.
void GamePlayRewardsManager::PlaceTicks() {
    if (ticks.empty() || progressBarBackground == nullptr) {
        return;
    }
    const float height = progressBarBackground->Height();
    if (RewardsStepParent != nullptr) {
        // Moves the parent to the bar's bottom edge: 400 high with a pivot of 0.5 gives -200. A 75
        // percent tick at 300 then sits 100 above the middle, where RideOnLevel puts its effect
        // for 0.75.
        RewardsStepParent->SetLocalPosition(
            {RewardsStepParent->LocalPosition().x, -height * progressBarBackground->Pivot().y});
    }
    for (std::size_t i = 0; i < ticks.size() && i < reward.rewardStep.size(); ++i) {
        const Vec2 at = ticks[i]->LocalPosition();
        ticks[i]->SetLocalPosition(
            {at.x, static_cast<float>(reward.rewardStep[i].percentStep) / 100 * height});
    }
}

void GamePlayRewardsManager::RefreshValueLabel() {
    if (gaugeValueLabel == nullptr) {
        return;
    }
    char text[32];
    if (IsTimerMode()) {
        // Rounded up so that 0:00 does not show while time remains: 0.3 s reads 0:01 and 61.2 s
        // reads 1:02. The max hides a clock pushed below zero by a penalty.
        const int seconds = std::max(0, static_cast<int>(std::ceil(currentTimer)));
        std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    } else {
        std::snprintf(text, sizeof text, "%d", std::max(0, currentPoints));
    }
    // This runs every frame, so the label is touched only when its text differs.
    if (gaugeValueLabel->Text() != text) {
        gaugeValueLabel->SetText(text);
    }
}

} // namespace tavik
