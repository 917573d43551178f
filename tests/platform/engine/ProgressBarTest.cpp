/*
 * Sets values on a 400 by 40 bar and checks what its change handler hears and how its foreground
 * sprite follows, by fill amount or by size.
 */
#include "platform/engine/ProgressBar.h"

#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"

#include <cmath>

#include <gtest/gtest.h>

namespace tavik {
namespace {

class ProgressBarTest : public ::testing::Test {
public:
    GameClock clock;
    Scene scene{clock};
    ProgressBar& bar = scene.Root().AddChild<ProgressBar>("Gauge");
    std::vector<float> changes;

    void SetUp() override {
        bar.SetSize(400, 40);
        bar.OnValueChanged().Add(this, [this](float v) { changes.push_back(v); });
    }
};

TEST_F(ProgressBarTest, ClampsAndNotifiesOnlyRealChanges) {
    // 0.5 is reported once, 2 is held to 1 and -1 to 0; the NaN coming last adds no fourth report.
    for (float v : {0.5f, 0.5f, 2.0f, -1.0f, std::nanf("")}) {
        bar.SetValue(v);
    }
    EXPECT_EQ(changes, (std::vector<float>{0.5f, 1.0f, 0.0f}));
    bar.SetValue(0.3f, false);
    EXPECT_FLOAT_EQ(bar.Value(), 0.3f);
    EXPECT_EQ(changes.size(), 3u);
}

TEST_F(ProgressBarTest, ForegroundShowsTheValue) {
    Sprite& filled = bar.AddChild<Sprite>("Foreground");
    filled.SetType(SpriteType::Filled);
    bar.SetForeground(&filled);
    bar.SetValue(0.25f);
    EXPECT_FLOAT_EQ(filled.FillAmount(), 0.25f);

    Sprite& stretched = bar.AddChild<Sprite>("Stretched");
    bar.SetForeground(&stretched);
    bar.SetValue(0.75f);
    // 0.75 of the bar's width of 400; turned vertical, the same value gives 0.75 of its height of
    // 40, without another SetValue.
    EXPECT_FLOAT_EQ(stretched.Width(), 300);
    bar.SetDirection(ProgressBar::Direction::Vertical);
    EXPECT_FLOAT_EQ(stretched.Height(), 30);
}

} // namespace
} // namespace tavik
