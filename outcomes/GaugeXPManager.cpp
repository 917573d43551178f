/*
 * Moves the reward gauge's bar from its present value to the one reached with newly won points,
 * crossing levels on the way. InitGauge must come first: it binds the bar, the callback and the
 * gift screen. FillGauge then records the points in RewardGaugeManager at once, and a coroutine
 * only plays the movement, one segment per level, along a single curve. currentTime and
 * startPercent carry the place on that curve from one segment to the next. At each step LeftPoints
 * is recomputed and announced, so the text counts down with the bar.
 */
#include "outcomes/GaugeXPManager.h"

#include "platform/engine/AlphaTween.h"
#include "platform/engine/ProgressBar.h"
#include "presentation/EffectLibrary.h"
#include "presentation/FXManager.h"
#include "services/TranslationManager.h"

#include <algorithm>
#include <cmath>

namespace tavik {
namespace {

// The tolerance is absolute, which suits the bar fractions near 1 compared here.
bool Approximately(float a, float b) {
    return std::fabs(a - b) < 1e-6f;
}

void AnnounceXpPoints() {
    TranslationManager::TranslationParamUpdated(std::string(TranslationManager::XP_POINTS));
}

// With a level from 100 to 200, 150 points give 0.5 and 230 give 1.3. The result is not clamped:
// above 1 means that the level is crossed. The two bounds must differ.
float Fraction(std::int32_t points, std::int32_t from, std::int32_t to) {
    return static_cast<float>(points - from) / static_cast<float>(to - from);
}

} // namespace

GaugeXPManager::~GaugeXPManager() {
    // Cleared only if it still points here, so destroying an old manager does not unregister a
    // newer one.
    if (instance == this) {
        instance = nullptr;
    }
    if (TranslationManager::gaugeLeftPoints == &LeftPoints) {
        TranslationManager::gaugeLeftPoints = nullptr;
    }
}

void GaugeXPManager::OnEnable() {
    // The manager enabled last takes over the shared pointer.
    instance = this;
    TranslationManager::gaugeLeftPoints = &LeftPoints;
}

void GaugeXPManager::OnDisable() {
    if (instance == this) {
        instance = nullptr;
    }
    if (TranslationManager::gaugeLeftPoints == &LeftPoints) {
        TranslationManager::gaugeLeftPoints = nullptr;
    }
}

void GaugeXPManager::InitGauge(ProgressBar* progressBar, std::function<void()> OnFinished,
                               Widget* cadeauWinMenu) {
    bar = progressBar;
    onFinished = std::move(OnFinished);
    currentCadeauWinMenu = cadeauWinMenu;
    const auto data = RewardGaugeManager::GetDatas();
    if (bar != nullptr) {
        bar->SetValue(
            Fraction(data.currentPoints, data.previousLevelMaxPoint, data.currentLevelMaxPoint));
    }
    // Keeps the larger number: if LeftPoints holds 40 and 25 points remain, 40 stays until a fill
    // recomputes it.
    LeftPoints = std::max(LeftPoints, data.currentLevelMaxPoint - data.currentPoints);
    AnnounceXpPoints();
}

// The bounds are copied before UpdateDatas, which may move on to the next level. The target is
// measured on the old level: at 150 of 100 to 200, winning 80 gives (230 - 100) / 100 = 1.3.
GaugeXPManager::Span GaugeXPManager::PrepareFill(int nbPointsGot) {
    nbPoints = nbPointsGot;
    rewardGaugeData = RewardGaugeManager::GetDatas();
    const float from = bar == nullptr ? 0.0f : bar->Value();
    const auto before = rewardGaugeData;
    willLevelUp = RewardGaugeManager::UpdateDatas(nbPoints);
    rewardGaugeData = RewardGaugeManager::GetDatas();
    const float to = Fraction(before.currentPoints + nbPoints, before.previousLevelMaxPoint,
                              before.currentLevelMaxPoint);
    return {from, to};
}

void GaugeXPManager::FillGauge(int nbPointsGot) {
    const Span span = PrepareFill(nbPointsGot);
    // A fill still running is stopped first, or two coroutines would move the same bar.
    fillRoutine.Stop();
    fillRoutine = StartRoutine(FillGaugeRoutine(span));
}

// If the bar is null the loop does not run, and the finish callback is not called.
Routine GaugeXPManager::FillGaugeRoutine(Span span) {
    bool firstStep = true;
    while (bar != nullptr) {
        const AnimationCurve& curve = RewardGaugeManager::GetAnimationCurve();
        // The first pass of a segment does not advance the time, so it starts exactly at
        // span.from.
        if (firstStep) {
            // A burn that is still alive is kept, so crossing a level does not stack a second one.
            if (fxBurn.Get() == nullptr) {
                fxBurn = FXManager::LaunchFXStatic(std::string(EffectName::CHRONO_BURN_GAUGE_LOOP),
                                                   *bar, FXManager::Side::CENTER, false,
                                                   FXManager::RenderQueueMode::InFront, bar);
            }
            firstStep = false;
        } else {
            currentTime += CURVE_STEP;
        }
        const float v = curve.Evaluate(currentTime);
        // Stretches what is left of the curve over the new segment. After a crossing at v = 0.6, v
        // = 0.8 gives (0.8 - 0.6) / 0.4 = 0.5. startPercent must stay below 1.
        const float f = (v - startPercent) / (1.0f - startPercent);
        const float finaleValue = span.from + f * (span.to - span.from);
        bar->SetValue(finaleValue);
        PlaceBurn();
        UpdateLeftPoints(finaleValue);

        // Landing exactly on the level's end leaves nothing to carry over: the bar empties and the
        // fill is over. This must be tested before the next branch, which would prepare another
        // segment.
        if (Approximately(bar->Value(), 1.0f) && Approximately(span.to, 1.0f)) {
            bar->SetValue(0);
            if (cadeauTween != nullptr) {
                cadeauTween->PlayForward();
            }
            hasLevelUp = true;
            // Reset before Finish, because the callback may start a new fill that needs the curve
            // from its beginning.
            ResetValue();
            Finish();
            CrossingFlash();
            co_return;
        }
        if (bar->Value() >= 1.0f) {
            hasLevelUp = true;
            // What exceeds the full bar is carried over: 1.04 becomes 0.04, which PrepareFill then
            // reads from the bar as the new start.
            bar->SetValue(finaleValue - 1.0f);
            startPercent = v;
            if (cadeauTween != nullptr) {
                cadeauTween->PlayForward();
            }
            CrossingFlash();
            // The next level's segment goes on at once, on the rest of the curve.
            span = PrepareFill(0);
            firstStep = true;
            continue;
        }
        // Pins the bar to the exact target once it is reached or passed. A fill of 0 points ends
        // here on its first pass and still calls back.
        if (span.to <= bar->Value()) {
            bar->SetValue(span.to);
            ResetValue();
            Finish();
            co_return;
        }
        co_await wait(STEP_SECONDS);
    }
}

void GaugeXPManager::UpdateLeftPoints(float finaleValue) {
    const auto& data = rewardGaugeData;
    // When a level is being crossed, rewardGaugeData already describes the next one, so the span
    // is taken from the level behind it. With a span of 100 and the bar at 0.75, 25 points are
    // left.
    if (willLevelUp) {
        const auto span =
            data.previousLevelMaxPoint - RewardGaugeManager::GetPreviousLevelMaxPoint(2);
        LeftPoints = std::max(0, static_cast<int>(static_cast<float>(span) * (1.0f - finaleValue)));
    } else {
        const auto span = data.currentLevelMaxPoint - data.previousLevelMaxPoint;
        // The true remainder is the floor, so the count does not drop below it. On a level from
        // 100 to 200 with 150 points reached, it shows 75 at 0.25 and stops at 50.
        LeftPoints = std::max(data.currentLevelMaxPoint - data.currentPoints,
                              static_cast<int>(static_cast<float>(span) * (1.0f - finaleValue)));
    }
    AnnounceXpPoints();
}

void GaugeXPManager::PlaceBurn() {
    ParticleEmitter* burn = fxBurn.Get();
    if (burn == nullptr || bar == nullptr) {
        return;
    }
    // At the filled end, mid-height, in the bar's own space.
    const Rect rect = bar->LocalRect();
    burn->SetLocalPosition({rect.x + bar->Width() * bar->Value(), rect.y + bar->Height() * 0.5f});
}

void GaugeXPManager::StopBurn() {
    FXManager::StopFXStatic(fxBurn, false);
}

void GaugeXPManager::CrossingFlash() {
    // A screen that gave no gift screen to InitGauge gets no flash from here.
    if (currentCadeauWinMenu != nullptr) {
        FXManager::LaunchFXStatic(std::string(EffectName::FLASH_IN), *currentCadeauWinMenu,
                                  FXManager::Side::CENTER, true,
                                  FXManager::RenderQueueMode::InFront, currentCadeauWinMenu);
    }
}

void GaugeXPManager::Finish() {
    // Taken first: the callback may bind a new fill.
    auto finished = onFinished;
    // The callback is optional; calling an empty std::function would throw.
    if (finished) {
        finished();
    }
    StopBurn();
}

void GaugeXPManager::ResetCadeauTween() {
    if (cadeauTween != nullptr) {
        // Disabled before the rewind, so the swinging glow does not go on from the start.
        cadeauTween->SetEnabled(false);
        cadeauTween->ResetToBeginning();
    }
}

// Only for the end of a fill: between two segments these values must survive, or the curve would
// start again at each level.
void GaugeXPManager::ResetValue() {
    currentTime = 0;
    startPercent = 0;
}

} // namespace tavik
