/*
 * Checks that a sprite animation changes its sprite's picture by elapsed time and, at the last
 * frame, stops or starts over.
 */
#include "platform/engine/SpriteAnimation.h"

#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

TEST(SpriteAnimationTest, ShowsFramesAtItsRateAndStopsOrLoopsAtTheEnd) {
    GameClock clock;
    Scene scene(clock);
    Sprite& mascot = scene.Root().AddChild<Sprite>("Mascot");
    auto& animation = mascot.AddComponent<SpriteAnimation>();
    animation.SetFrames({"f0", "f1", "f2"});
    animation.SetFramesPerSecond(10);
    animation.SetLoop(false);
    animation.Play();
    EXPECT_EQ(mascot.SpriteName(), "f0");
    scene.Advance(0.099);
    EXPECT_EQ(mascot.SpriteName(), "f0");
    // At 10 frames per second a frame lasts 0.1 s, reached here by 0.099 + 0.001.
    scene.Advance(0.001);
    EXPECT_EQ(mascot.SpriteName(), "f1");
    scene.Advance(0.5);
    EXPECT_EQ(mascot.SpriteName(), "f2");
    EXPECT_FALSE(animation.IsPlaying());

    animation.SetLoop(true);
    // Playing again begins at f0, not at the f2 left showing, so 0.3 s is one full round.
    animation.Play();
    scene.Advance(0.3);
    EXPECT_EQ(mascot.SpriteName(), "f0") << "three frames later it is back at the first";
    EXPECT_TRUE(animation.IsPlaying());
}

} // namespace
} // namespace tavik
