/*
 * Builds the loading screen on a bare scene and steps a game clock in sixtieths of a second to
 * check when the load callback runs and when the screen fades and hides. The fixture's callback
 * counts the loads and notes the time, from which the later waits are measured. A separate test
 * adds a readiness callback that holds the load back.
 */
#include "app/GameLoadingManager.h"

#include "app/LoadingScreen.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Widget.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

constexpr double FRAME = 1.0 / 60;

class GameLoadingManagerTest : public ::testing::Test {
public:
    GameLoadingManagerTest() {
        loadingscreen::Build(scene.Root(), scene.ScreenSize(), [this] {
            ++loads;
            loadedAt = clock.Now();
        });
    }
    // Runs frames up to that game time.
    void Until(double seconds) {
        // The half frame makes the clock stop on the frame nearest to the target: for 0.49 it
        // stops after 29 frames, at about 0.483. With a stopped clock this loop would not end.
        while (clock.Now() + FRAME / 2 < seconds) {
            scene.Advance(FRAME);
        }
    }
    float ContentAlpha() const {
        return scene.Root().FindAs<Widget>("LoadingScreen/Content")->Alpha();
    }
    bool Shown() const { return scene.Find(loadingscreen::ROOT_NAME)->ActiveSelf(); }

    GameClock clock;
    Scene scene{clock};
    int loads = 0;
    double loadedAt = -1;
};

TEST_F(GameLoadingManagerTest, TheContentComesInThenTheSceneLoadsThenTheScreenFadesAway) {
    Until(0.49);
    EXPECT_EQ(ContentAlpha(), 0);
    Until(1.2);
    EXPECT_GT(ContentAlpha(), 0.9f);
    Until(1.49);
    EXPECT_EQ(loads, 0);
    Until(1.6);
    EXPECT_EQ(loads, 1);
    // The callback runs on a frame, not at an exact time, so three frames (0.05 s) of slack are
    // allowed.
    EXPECT_NEAR(loadedAt, 1.5, 3 * FRAME);
    // Two seconds after the load the whole screen fades out, then hides.
    Until(loadedAt + 1.95);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(scene.Root().FindAs<Widget>(loadingscreen::ROOT_NAME)->Alpha(), 1);
    Until(loadedAt + 2.25);
    EXPECT_LT(scene.Root().FindAs<Widget>(loadingscreen::ROOT_NAME)->Alpha(), 1);
    EXPECT_TRUE(Shown());
    Until(loadedAt + 3);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(loads, 1);
}

// Content still being read when the waits are over holds the load, frame after frame, without
// blocking one; the fade still waits its two seconds after the load.
TEST(GameLoadingManagerReadiness, TheSceneLoadsOnlyOnceTheContentIsRead) {
    GameClock clock;
    Scene scene{clock};
    bool contentRead = false;
    double loadedAt = -1;
    loadingscreen::Build(
        scene.Root(), scene.ScreenSize(), [&] { loadedAt = clock.Now(); },
        [&] { return contentRead; });
    while (clock.Now() < 3) {
        scene.Advance(FRAME);
    }
    // Twice the usual 1.5 s have gone by, so only the readiness callback can be holding the load.
    EXPECT_EQ(loadedAt, -1);
    contentRead = true;
    while (clock.Now() < 3.2) {
        scene.Advance(FRAME);
    }
    EXPECT_NEAR(loadedAt, 3, 3 * FRAME);
    while (clock.Now() < loadedAt + 1.95) {
        scene.Advance(FRAME);
    }
    EXPECT_TRUE(scene.Find(loadingscreen::ROOT_NAME)->ActiveSelf());
    while (clock.Now() < loadedAt + 3) {
        scene.Advance(FRAME);
    }
    EXPECT_FALSE(scene.Find(loadingscreen::ROOT_NAME)->ActiveSelf());
}

TEST_F(GameLoadingManagerTest, NothingMovesWhileTheGameClockStandsStill) {
    clock.SetTimeScale(0);
    // A fixed count of frames, ten seconds' worth, because waiting on the clock would loop forever
    // at time scale 0.
    for (int i = 0; i < 600; ++i) {
        scene.Advance(FRAME);
    }
    EXPECT_EQ(loads, 0);
    EXPECT_TRUE(Shown());
}

} // namespace
} // namespace tavik
