#pragma once

namespace tavik {

class GamePlayRewardsManager;

// The round gauge's widgets: a vertical bar (frame, background, fill) filling upwards, the
// time or points written above it, and the ticks of the reward steps on its right.
class GaugeLayout {
public:
    static constexpr float BAR_WIDTH = 58;
    static constexpr float TICK_X = 46;

    // Builds the widgets inside the manager (sized by its own rectangle, kept in step with it).
    static void Build(GamePlayRewardsManager& gauge);
};

} // namespace tavik
