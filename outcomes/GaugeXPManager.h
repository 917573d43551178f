#pragma once

#include "outcomes/RewardGaugeManager.h"
#include "platform/engine/Node.h"
#include "platform/engine/NodeRef.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/RoutineHandle.h"

#include <functional>

namespace tavik {

class AlphaTween;
class ProgressBar;
class Widget;

// The reward gauge's bar on an end screen: shows the stored gauge, adds a round's points and
// animates the bar across the level boundaries they cross, flashing the gift at each crossing,
// then calls the screen back. The fill runs on the game clock in steps of 0.05 s, each moving
// 0.02 along the reward gauge's fill curve.
class GaugeXPManager : public Node {
public:
    static constexpr double STEP_SECONDS = 0.05;
    static constexpr float CURVE_STEP = 0.02f;

    // The gauge driver most recently enabled; "XP POINTS" shows its LeftPoints.
    static inline GaugeXPManager* instance = nullptr;

    explicit GaugeXPManager(std::string name = "GaugeXPManager") : Node(std::move(name)) {}
    ~GaugeXPManager() override;

    // The bar animation crossed a level; stays set until an end screen clears it.
    bool hasLevelUp = false;
    // The last point addition moved the record to the next level.
    bool willLevelUp = false;
    ProgressBar* bar = nullptr;
    // The gift's glow at the bar's end, played at a level crossing.
    AlphaTween* cadeauTween = nullptr;
    std::function<void()> onFinished;
    RewardGaugeManager::RewardGaugeData rewardGaugeData{};
    // Points still needed to finish the level on show.
    int LeftPoints = 0;
    int nbPoints = 0;
    // Where the crossing flash shows: the gift screen's gift picture.
    Widget* currentCadeauWinMenu = nullptr;
    float currentTime = 0;
    // The curve's value at the last level crossing.
    float startPercent = 0;
    NodeRef<ParticleEmitter> fxBurn;

    // Binds the bar, the callback and the flash target, and shows the stored gauge.
    void InitGauge(ProgressBar* progressBar, std::function<void()> OnFinished,
                   Widget* cadeauWinMenu);
    // Adds the points to the gauge at once and starts the fill animation.
    void FillGauge(int nbPointsGot);
    void ResetCadeauTween();
    void ResetValue();
    bool IsFilling() const { return fillRoutine.IsRunning(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Span {
        float from = 0;
        float to = 0;
    };

    // Adds the points to the record and gives where the bar goes from and to.
    Span PrepareFill(int nbPointsGot);
    Routine FillGaugeRoutine(Span span);
    void UpdateLeftPoints(float finaleValue);
    void PlaceBurn();
    void StopBurn();
    void CrossingFlash();
    void Finish();

    RoutineHandle fillRoutine;
};

} // namespace tavik
