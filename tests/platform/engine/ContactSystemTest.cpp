/*
 * Moves, scales, disables and destroys colliders in a small scene and checks which contact events
 * the following frame reports. Contacts are worked out in Scene::Advance, so a change made between
 * two frames shows only after the next call. The rings write their events as text into one shared
 * list, which lets a test check both the events and their order.
 */
#include "platform/engine/ContactSystem.h"

#include "platform/engine/BorderCollider.h"
#include "platform/engine/CircleCollider.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Widget.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

class ContactSystemTest : public ::testing::Test {
public:
    GameClock clock;
    Scene scene{clock};
    std::vector<std::string> events;

    // Makes a ring that reports its contacts. The handlers copy the name, because the parameter is
    // gone by the time a later frame calls them.
    CircleCollider& AddRing(std::string name, Vec2 at, float radius) {
        Node& ring = scene.Root().AddChild(name);
        ring.SetLocalPosition(at);
        auto& collider = ring.AddComponent<CircleCollider>(radius);
        collider.SetContactEvents(true);
        collider.OnBeginContact().Add(this, [this, name](Collider& other) {
            events.push_back(name + " begins " + Label(other));
        });
        collider.OnEndContact().Add(this, [this, name](Collider& other) {
            events.push_back(name + " ends " + Label(other));
        });
        return collider;
    }
    // A tag takes precedence over the node's name, which is why the border appears as "RingBounds"
    // and not as its widget's name.
    static std::string Label(const Collider& c) {
        return c.Tag().empty() ? c.Owner().Name() : c.Tag();
    }
};

// The radii add up to 100, so the rings are apart at 150, touch at 100 and 60, and part again at
// 100.5. Three touching frames in a row must still give a single begin for each side.
TEST_F(ContactSystemTest, BeginsOnceWhileTouchingAndEndsWhenApart) {
    AddRing("A", {0, 0}, 50);
    CircleCollider& b = AddRing("B", {150, 0}, 50);
    scene.Advance(0.016);
    EXPECT_TRUE(events.empty());
    b.Owner().SetLocalPosition({100, 0}); // touching exactly counts
    scene.Advance(0.016);
    scene.Advance(0.016);
    b.Owner().SetLocalPosition({60, 0});
    scene.Advance(0.016);
    EXPECT_EQ(events, (std::vector<std::string>{"A begins B", "B begins A"}));
    b.Owner().SetLocalPosition({100.5f, 0});
    scene.Advance(0.016);
    EXPECT_EQ(events.size(), 4u);
    EXPECT_EQ(events[2], "A ends B");
}

// B's radius becomes 50 · 2 = 100, and 100 + 50 just equals the distance of 150. Quiet gets no
// event of its own, yet B is still told about it.
TEST_F(ContactSystemTest, EventsAreOptInAndScaleGrowsTheRadius) {
    CircleCollider& quiet = AddRing("Quiet", {0, 0}, 50);
    quiet.SetContactEvents(false);
    CircleCollider& b = AddRing("B", {150, 0}, 50);
    b.Owner().SetLocalScale(2); // radius 100 now reaches
    scene.Advance(0.016);
    EXPECT_EQ(events, (std::vector<std::string>{"B begins Quiet"}));
}

struct BorderCase {
    const char* name;
    Vec2 ringAt;
    bool touches;
};

class RingBoundsTest : public ContactSystemTest,
                       public ::testing::WithParamInterface<BorderCase> {};

// The area spans ±200 by ±150 around the origin. A ring of radius 20 reaches the right edge from
// 180, falls one unit short of the top at 129, and still touches from outside at 219, since 219 -
// 20 = 199. Being inside the area is not a contact in itself.
TEST_P(RingBoundsTest, TouchesTheBorderOnlyWhereTheCircleReachesAnEdge) {
    Widget& area = scene.Root().AddChild<Widget>("RingBackgroundWidget");
    area.SetSize(400, 300);
    auto& border = area.AddComponent<BorderCollider>();
    border.SetTag("RingBounds");
    AddRing("Ring", GetParam().ringAt, 20);
    scene.Advance(0.016);
    EXPECT_EQ(!events.empty(), GetParam().touches);
    if (GetParam().touches) {
        EXPECT_EQ(events[0], "Ring begins RingBounds");
    }
}

INSTANTIATE_TEST_SUITE_P(Border, RingBoundsTest,
                         ::testing::Values(BorderCase{"WellInside", {0, 0}, false},
                                           BorderCase{"ReachingTheRightEdge", {180, 0}, true},
                                           BorderCase{"JustShortOfTheTop", {0, 129}, false},
                                           BorderCase{"CrossingTheTop", {0, 150}, true},
                                           BorderCase{"JustOutside", {219, 0}, true},
                                           BorderCase{"FarOutside", {300, 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactSystemTest, InactiveOrDestroyedCollidersTouchNothing) {
    CircleCollider& a = AddRing("A", {0, 0}, 50);
    CircleCollider& b = AddRing("B", {10, 0}, 50);
    b.Owner().SetActive(false);
    scene.Advance(0.016);
    EXPECT_TRUE(events.empty());
    // A goes off before B comes back, so in no frame are both able to touch. Once A is enabled
    // again, both sides report a begin.
    a.SetEnabled(false);
    b.Owner().SetActive(true);
    scene.Advance(0.016);
    EXPECT_TRUE(events.empty());
    a.SetEnabled(true);
    scene.Advance(0.016);
    EXPECT_EQ(events.size(), 2u);
    a.Owner().Destroy();
    scene.Advance(0.016);
    EXPECT_EQ(events.size(), 2u) << "a pair whose collider went away ends silently";
    // Destroying A must also take its collider out of the contact system, leaving B's alone.
    EXPECT_EQ(scene.Contacts().ColliderCount(), 1u);
}

// The overlap would normally give two begins. A's handlers run first, and one of them deactivates
// B, so B's own begin must no longer be delivered although the pair was already found.
TEST_F(ContactSystemTest, AHandlerMayDeactivateTheOtherColliderInTheSameFrame) {
    CircleCollider& a = AddRing("A", {0, 0}, 50);
    AddRing("B", {10, 0}, 50);
    a.OnBeginContact().Add(&a, [](Collider& other) { other.Owner().SetActive(false); });
    scene.Advance(0.016);
    EXPECT_EQ(events, (std::vector<std::string>{"A begins B"}));
}

} // namespace
} // namespace tavik
