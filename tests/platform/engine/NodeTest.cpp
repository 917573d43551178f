/*
 * Exercises the node tree: lookup by path and type, activation, the order of lifecycle calls,
 * destruction, reparenting and transforms. Probe nodes write their calls into a journal, and some
 * tests change the tree from inside Update, while the scene is walking it. The pattern they check
 * is that such changes are visible to the game at once or put off to the end of the frame, but do
 * not disturb the walk.
 */
#include "platform/engine/Node.h"

#include "platform/LogCapture.h"
#include "platform/engine/Scene.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tavik {
namespace {

// Records its lifecycle calls into a shared journal, and can run a test's action in Update.
class Probe : public Node {
public:
    Probe(std::string name, std::vector<std::string>& journal)
        : Node(std::move(name)), journal(journal) {}
    std::function<void(Probe&)> onUpdate;

protected:
    void OnEnable() override { journal.push_back(Name() + ".OnEnable"); }
    void OnDisable() override { journal.push_back(Name() + ".OnDisable"); }
    void Start() override { journal.push_back(Name() + ".Start"); }
    void Update(const FrameTime&) override {
        // The entry is written before the action, so what the action causes is listed after the
        // update it came from.
        journal.push_back(Name() + ".Update");
        if (onUpdate) {
            onUpdate(*this);
        }
    }
    void LateUpdate(const FrameTime&) override { journal.push_back(Name() + ".LateUpdate"); }
    void OnDestroy() override { journal.push_back(Name() + ".OnDestroy"); }

private:
    std::vector<std::string>& journal;
};

class NodeTest : public ::testing::Test {
public:
    // Before the scene: teardown writes to it.
    std::vector<std::string> journal;
    GameClock clock;
    Scene scene{clock};

    // Adding a probe to an active parent already writes an OnEnable entry, which is why several
    // tests clear the journal after building their tree.
    Probe& AddProbe(Node& parent, std::string name) {
        return parent.AddChild<Probe>(std::move(name), journal);
    }
};

// Paths are relative to the node searched and leave out the scene's root. Inactive nodes are found
// too, and a path with one missing part gives null instead of a partial match.
TEST_F(NodeTest, FindsByPathAmongActiveAndInactiveChildren) {
    Node& screen = scene.Root().AddChild("MQEndMenu");
    Node& panel = screen.AddChild("ButtonPanel");
    Node& next = panel.AddChild("ButtonNextWord");
    panel.AddChild("ButtonNextWord"); // a second of the same name: the first wins
    panel.SetActive(false);
    EXPECT_EQ(screen.Find("ButtonPanel/ButtonNextWord"), &next);
    EXPECT_EQ(scene.Find("MQEndMenu/ButtonPanel/ButtonNextWord"), &next);
    EXPECT_EQ(screen.Find("ButtonPanel/Missing"), nullptr);
    EXPECT_EQ(screen.Find("Missing/ButtonNextWord"), nullptr);
    EXPECT_EQ(next.Path(), "MQEndMenu/ButtonPanel/ButtonNextWord");
}

// Deep lies further down but comes first, since Sprite's subtree is walked before Syllab.
// FindChildOfType skips it because it is a grandchild. A node is not its own descendant: Syllab is
// a Probe and still finds none.
TEST_F(NodeTest, FindsDescendantsByTypeInTreeOrder) {
    Node& ring = scene.Root().AddChild("Ring");
    Node& sprite = ring.AddChild("Sprite");
    Probe& deep = AddProbe(sprite, "Deep");
    Probe& syllab = AddProbe(ring, "Syllab");
    syllab.SetActive(false);
    EXPECT_EQ(ring.FindInChildren<Probe>(), &deep) << "depth first";
    EXPECT_EQ(ring.FindAllInChildren<Probe>(), (std::vector<Probe*>{&deep, &syllab}));
    EXPECT_EQ(ring.FindChildOfType<Probe>(), &syllab) << "direct children only";
    EXPECT_EQ(syllab.FindInChildren<Probe>(), nullptr);
}

TEST_F(NodeTest, ActiveInHierarchyFollowsEveryAncestorAndTheScene) {
    Node& parent = scene.Root().AddChild("Parent");
    Node& child = parent.AddChild("Child");
    EXPECT_TRUE(child.ActiveInHierarchy());
    parent.SetActive(false);
    // The child's own flag is untouched by its parent, so reactivating the parent is enough to
    // bring the child back.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    parent.SetActive(true);
    EXPECT_TRUE(child.ActiveInHierarchy());

    auto detached = std::make_unique<Node>("Detached");
    EXPECT_FALSE(detached->ActiveInHierarchy()) << "outside a scene nothing is active";
    Node& adopted = parent.AdoptChild(std::move(detached));
    EXPECT_TRUE(adopted.ActiveInHierarchy());
}

// The parent comes before its child both when enabled and when disabled; only OnDestroy runs the
// other way round.
TEST_F(NodeTest, EnableAndDisableRunWhenTheHierarchyChanges) {
    Probe& parent = AddProbe(scene.Root(), "P");
    AddProbe(parent, "C");
    EXPECT_EQ(journal, (std::vector<std::string>{"P.OnEnable", "C.OnEnable"}));
    journal.clear();
    parent.SetActive(false);
    parent.SetActive(false); // no change, no call
    EXPECT_EQ(journal, (std::vector<std::string>{"P.OnDisable", "C.OnDisable"}));
}

// Each step goes over the whole tree before the next begins, so B has started before A gets its
// first update. The second frame has no Start.
TEST_F(NodeTest, FrameOrderIsStartThenUpdateThenLateUpdate) {
    AddProbe(scene.Root(), "A");
    AddProbe(scene.Root(), "B");
    journal.clear();
    scene.Advance(0.1);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Start", "B.Start", "A.Update", "B.Update",
                                                 "A.LateUpdate", "B.LateUpdate"}));
    journal.clear();
    scene.Advance(0.1);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
}

TEST_F(NodeTest, DestroyDuringAFrameWaitsForTheEndOfTheFrame) {
    Probe& a = AddProbe(scene.Root(), "A");
    AddProbe(scene.Root(), "B");
    Probe& c = AddProbe(scene.Root(), "C");
    scene.Advance(0.1);
    journal.clear();
    // Tests false as soon as its node is marked as destroyed, even while the object still exists
    // until the frame ends.
    NodeRef<Node> cRef(c);
    a.onUpdate = [&](Probe&) {
        // Destroys a node the loop has not reached yet, and itself.
        c.Destroy();
        a.Destroy();
        EXPECT_FALSE(cRef) << "a destroyed node is gone for the game at once";
        EXPECT_EQ(scene.Find("C"), nullptr);
    };
    scene.Advance(0.1);
    // C gets no Update since it was destroyed before its turn, and A no LateUpdate. Both are then
    // taken down after the last LateUpdate, in the order in which they were destroyed, which
    // leaves B alone.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"A.Update", "B.Update", "B.LateUpdate", "C.OnDisable",
                                        "C.OnDestroy", "A.OnDisable", "A.OnDestroy"}));
    EXPECT_EQ(scene.Root().ChildCount(), 1u);
}

// With no frame running there is no walk to protect, so the calls come inside Destroy. Disabling
// goes from parent to child, destroying from child to parent, so the parent's OnDestroy runs last.
TEST_F(NodeTest, DestroyOutsideAFrameIsImmediateAndReachesTheSubtree) {
    Probe& parent = AddProbe(scene.Root(), "P");
    AddProbe(parent, "C");
    journal.clear();
    parent.Destroy();
    EXPECT_EQ(journal, (std::vector<std::string>{"P.OnDisable", "C.OnDisable", "C.OnDestroy",
                                                 "P.OnDestroy"}));
    EXPECT_EQ(scene.Root().ChildCount(), 0u);
}

// In the frame that adds it, New is enabled and can be found, but gets neither Start nor any
// update. In the next it starts before A updates, like any new node.
TEST_F(NodeTest, ChildrenAddedDuringAFrameAreUsableAtOnceAndUpdatedFromTheNextFrame) {
    Probe& a = AddProbe(scene.Root(), "A");
    scene.Advance(0.1);
    journal.clear();
    a.onUpdate = [&](Probe& self) {
        self.onUpdate = nullptr;
        Probe& made = AddProbe(self, "New");
        EXPECT_EQ(self.Find("New"), &made);
        EXPECT_TRUE(made.ActiveInHierarchy());
    };
    scene.Advance(0.1);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Update", "New.OnEnable", "A.LateUpdate"}));
    journal.clear();
    scene.Advance(0.1);
    EXPECT_EQ(journal, (std::vector<std::string>{"New.Start", "A.Update", "New.Update",
                                                 "A.LateUpdate", "New.LateUpdate"}));
}

TEST_F(NodeTest, ReparentingDuringAFrameWaitsAndCanKeepTheWorldPosition) {
    Node& left = scene.Root().AddChild("Left");
    left.SetLocalPosition({100, 0});
    Node& right = scene.Root().AddChild("Right");
    right.SetLocalPosition({-50, 20});
    right.SetLocalScale(2);
    Probe& mover = AddProbe(left, "Mover");
    mover.SetLocalPosition({10, 10});
    mover.onUpdate = [&](Probe& self) {
        self.onUpdate = nullptr;
        self.SetParent(right, true);
        EXPECT_EQ(self.Parent(), &left) << "not under the loop that walks the tree";
    };
    scene.Advance(0.1);
    EXPECT_EQ(mover.Parent(), &right);
    // The position to keep is (100 + 10, 0 + 10), as Left has no scale or rotation.
    EXPECT_EQ(mover.WorldPosition(), (Vec2{110, 10}));
    // Under Right this becomes ((110 + 50) / 2, (10 - 20) / 2) = (80, -5): the new parent's
    // position is taken off first, then its scale of 2 divided out.
    EXPECT_EQ(mover.LocalPosition(), (Vec2{80, -5}));
}

// Such a move would make a cycle cut off from the root. It is refused with a logged error and the
// tree stays as it was.
TEST_F(NodeTest, RefusesToMoveANodeUnderItself) {
    LogCapture capture;
    Node& parent = scene.Root().AddChild("Parent");
    Node& child = parent.AddChild("Child");
    parent.SetParent(child);
    EXPECT_EQ(parent.Parent(), &scene.Root());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "[Node] Cannot move Parent under Child"));
}

// Scale comes first, then rotation, then position: (10, 0) doubles to (20, 0), turns
// counter-clockwise by 90 degrees to (0, 20), and moves by (100, 50) to (100, 70). WorldToParent
// undoes this and gives the child's local position back.
TEST_F(NodeTest, WorldTransformComposesPositionRotationAndScale) {
    Node& parent = scene.Root().AddChild("Parent");
    parent.SetLocalPosition({100, 50});
    parent.SetLocalRotation(90);
    parent.SetLocalScale({2, 2});
    Node& child = parent.AddChild("Child");
    child.SetLocalPosition({10, 0});
    const Vec2 world = child.WorldPosition();
    EXPECT_NEAR(world.x, 100, 1e-4);
    EXPECT_NEAR(world.y, 70, 1e-4);
    const Vec2 back = child.WorldToParent(world);
    EXPECT_NEAR(back.x, 10, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
    EXPECT_NEAR(child.LossyScale().x, 2, 1e-5);
}

// The inner block ends the scene's life while the fixture's journal goes on, so the calls made by
// its destructor can still be read. They follow the same order as an explicit Destroy.
TEST_F(NodeTest, SceneTeardownRunsDisableAndDestroy) {
    {
        GameClock localClock;
        Scene local(localClock);
        Probe& parent = local.Root().AddChild<Probe>("P", journal);
        parent.AddChild<Probe>("C", journal);
        journal.clear();
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"P.OnDisable", "C.OnDisable", "C.OnDestroy",
                                                 "P.OnDestroy"}));
}

} // namespace
} // namespace tavik
