#include "shell/GradientBackground.h"

#include "platform/GameClock.h"
#include "platform/engine/Scene.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace tavik {
namespace {

// A sky's bands keep to its rectangle: one waiting just under the screen (the closed keyboard's)
// must not reach into the screen, where its bands would be run on into the letterbox bars.
TEST(GradientBackgroundTest, ItsBandsCoverItsRectangleAndNothingBeyond) {
    GameClock clock;
    Scene scene{clock};
    auto& sky = scene.Root().AddChild<GradientBackground>("Sky");
    sky.SetSize(1080, 900);
    sky.SetColors(Color::White(), Color::Black());
    float top = 1e9f;
    float bottom = -1e9f;
    int bands = 0;
    for (const DrawCommand& command : scene.BuildDrawList()) {
        ++bands;
        top = std::min(top, command.rect.MinY());
        bottom = std::max(bottom, command.rect.MaxY());
    }
    EXPECT_EQ(bands, GradientBackground::BANDS);
    EXPECT_FLOAT_EQ(bottom - top, sky.Height());
}

} // namespace
} // namespace tavik
