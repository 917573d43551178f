/*
 * Checks a tween that drives callbacks with a plain number rather than a widget property. It is a
 * component of a node, so the scene's frames advance it and an inactive node holds it still. The
 * tests record the callbacks and compare them with the time played.
 */
#include "platform/engine/ValueTween.h"

#include "platform/engine/Scene.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tavik {
namespace {

TEST(ValueTweenTest, CallsStartUpdatesAndCompleteOnTime) {
    // Declared before the scene so that it outlives the tween whose callbacks write to it.
    std::vector<std::string> calls;
    GameClock clock;
    Scene scene(clock);
    Node& owner = scene.Root().AddChild("Gauge");
    auto& tween = owner.AddComponent<ValueTween>();
    tween.onStart = [&] { calls.push_back("start"); };
    tween.onUpdate = [&](double value) {
        // The cast cuts off the decimals, so the 50.1 reached at 0.499 seconds is logged as "50".
        calls.push_back(std::to_string(static_cast<int>(value)));
    };
    tween.onComplete = [&] { calls.push_back("complete"); };
    tween.Play(100, 50, 0.5);
    scene.Advance(0.25);
    scene.Advance(0.249);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "75", "50"}))
        << "0.499 s: 50.1, not yet complete";
    EXPECT_TRUE(tween.IsRunning());
    scene.Advance(0.001);
    EXPECT_EQ(calls.back(), "complete");
    EXPECT_FALSE(tween.IsRunning());
    EXPECT_DOUBLE_EQ(tween.Value(), 50);
}

TEST(ValueTweenTest, DelayStopAndInactiveOwner) {
    int updates = 0;
    GameClock clock;
    Scene scene(clock);
    Node& owner = scene.Root().AddChild("Owner");
    auto& tween = owner.AddComponent<ValueTween>();
    tween.onUpdate = [&](double) { ++updates; };
    tween.SetDelay(1);
    tween.Play(0, 1, 1);
    scene.Advance(0.999);
    EXPECT_EQ(updates, 0);
    // 0.999 + 0.101 = 1.1 seconds, 0.1 past the delay, so the first update already carries the
    // value 0.1.
    scene.Advance(0.101);
    EXPECT_EQ(updates, 1);
    EXPECT_NEAR(tween.Value(), 0.1, 1e-6);
    owner.SetActive(false);
    scene.Advance(0.5);
    EXPECT_EQ(updates, 1);
    owner.SetActive(true);
    // Stopped before a frame can run on the active owner again, so the count shows the effect of
    // Stop alone.
    tween.Stop();
    scene.Advance(0.5);
    EXPECT_EQ(updates, 1);
}

} // namespace
} // namespace tavik
