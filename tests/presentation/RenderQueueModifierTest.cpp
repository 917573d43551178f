/*
 * Checks that an effect can be drawn directly in front of or behind another widget, whatever its
 * own depth. Three sprites with depths 10, 20 and 100 are sorted by the scene, and the resulting
 * draw list is compared by name. Follow takes effect at once, while fields set by hand are picked
 * up on the next frame.
 */
#include "presentation/RenderQueueModifier.h"

#include "platform/engine/Sprite.h"
#include "tests/presentation/PresentationScene.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

using Mode = RenderQueueModifier::RenderQueueMode;

class RenderQueueModifierTest : public ::testing::Test {
protected:
    RenderQueueModifierTest() {
        low.SetDepth(10);
        high.SetDepth(20);
        effect.SetDepth(100);
    }
    // The names of the widgets in drawing order.
    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (const DrawCommand& command : world.scene.BuildDrawList()) {
            names.push_back(command.node->Name());
        }
        return names;
    }

    testing::PresentationScene world;
    Sprite& low = world.screen.AddChild<Sprite>("Low");
    Sprite& high = world.screen.AddChild<Sprite>("High");
    Sprite& effect = world.screen.AddChild<Sprite>("Effect");
    RenderQueueModifier& order = effect.AddComponent<RenderQueueModifier>();
};

TEST_F(RenderQueueModifierTest, EffectIsDrawnRightBesideItsReference) {
    EXPECT_EQ(Order(), (std::vector<std::string>{"Low", "High", "Effect"}));
    order.Follow(&low, Mode::InFront);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Low", "Effect", "High"}));
    // Behind High and in front of Low are the same slot, so the list does not change; the next
    // call moves the effect to the very front of the list.
    order.Follow(&high, Mode::Behind);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Low", "Effect", "High"}));
    order.Follow(&low, Mode::Behind);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Effect", "Low", "High"}));
    EXPECT_EQ(order.renderQueue, -1);
}

TEST_F(RenderQueueModifierTest, AddedQueueCanTurnTheSideAndIsAppliedEveryFrame) {
    order.mode = Mode::Behind;
    order.addQueue = 2;
    order.widget = &low;
    // Fields are set without Follow, so a frame must pass. Behind counts as -1, and -1 + 2 = 1 is
    // positive, which puts the effect in front of Low.
    world.Frame();
    EXPECT_EQ(order.renderQueue, 1);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Low", "Effect", "High"}));
}

TEST_F(RenderQueueModifierTest, GoneReferenceLeavesTheEffectAtItsOwnDepth) {
    order.Follow(&low, Mode::Behind);
    low.Destroy();
    // With its reference gone the effect falls back to depth 100 and is drawn after High, instead
    // of vanishing or keeping the old slot.
    world.Frame();
    EXPECT_EQ(Order(), (std::vector<std::string>{"High", "Effect"}));
}

} // namespace
} // namespace tavik
