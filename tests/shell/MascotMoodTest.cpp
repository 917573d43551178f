/*
 * Steps a scene frame by frame to check that a mood's sprite is chosen at once, shows after
 * START_DELAY, and is hidden by a reset made before or after that delay.
 */
#include "shell/MascotMood.h"

#include "platform/engine/Scene.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

constexpr double FRAME = 1.0 / 60;

class MascotMoodTest : public ::testing::Test {
public:
    void Wait(double seconds) {
        // Rounds to the nearest frame count, so a quotient just under 18 does not lose a frame.
        for (int i = 0; i < static_cast<int>(seconds / FRAME + 0.5); ++i) {
            scene.Advance(FRAME);
        }
    }
    GameClock clock;
    Scene scene{clock};
    MascotMood& mascot = scene.Root().AddChild<MascotMood>("MascotMood");
};

TEST_F(MascotMoodTest, TheFaceOfTheMoodShowsOnlyAfterItsDelayAndGoesOnReset) {
    Wait(FRAME);
    mascot.PlayVideo(VideoClipHandler::Theme::TRISTE);
    EXPECT_EQ(mascot.SpriteName(), "mascot_triste");
    // Ends two frames short of the delay, so the mascot must still be invisible.
    Wait(MascotMood::START_DELAY - 2 * FRAME);
    EXPECT_EQ(mascot.Alpha(), 0);
    Wait(0.4);
    EXPECT_GT(mascot.Alpha(), 0.9f);
    mascot.ResetVideo();
    Wait(1);
    EXPECT_EQ(mascot.Alpha(), 0);
    EXPECT_FALSE(mascot.Playing().has_value());
}

TEST_F(MascotMoodTest, AResetBeforeTheDelayKeepsTheMascotHidden) {
    Wait(FRAME);
    mascot.PlayVideo(VideoClipHandler::Theme::JOYEUX);
    Wait(0.3);
    mascot.ResetVideo();
    Wait(2);
    EXPECT_EQ(mascot.Alpha(), 0);
}

} // namespace
} // namespace tavik
