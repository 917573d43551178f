/*
 * Runs whole frames over small trees and compares the journal of calls with the expected one.
 * Nodes and components write their name and step into a journal owned by the fixture, so a step
 * left out, repeated or out of order shows as a difference. Work is also added, put to rest or
 * requested between frames and in the middle of one, where a list of nodes to visit could go
 * stale.
 */
#include "platform/GameClock.h"
#include "platform/engine/Component.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Widget.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tavik {
namespace {

// Counts its steps and can run a test's action in each.
class Counter : public Component {
public:
    Counter(Node& owner, std::vector<std::string>& journal, std::function<void()> action = {})
        : Component(owner), journal(journal), action(std::move(action)) {}

protected:
    void Step(const FrameTime&) override {
        // Written before the action runs, so anything the action sets off later in the frame
        // appears after this entry.
        journal.push_back(Owner().Name() + ".Step");
        if (action) {
            action();
        }
    }

private:
    std::vector<std::string>& journal;
    std::function<void()> action;
};

// A component the test puts at rest and wakes, as a tween does when stopped and played.
class Sleeper : public Counter {
public:
    using Counter::Counter;
    void Rest(bool resting) { SetStepping(!resting); }
};

// Lays out while it is asked to, as a button fading or a list gliding.
class LayingOut : public Node {
public:
    LayingOut(std::string name, std::vector<std::string>& journal, int frames)
        : Node(std::move(name)), journal(journal), left(frames) {}
    void Ask(int frames) {
        // The count must be in place before the request, because OnLayout counts it down.
        left = frames;
        RequestLayout();
    }

protected:
    void OnLayout() override {
        journal.push_back(Name() + ".Layout");
        // With a count of 2 the first layout leaves 1 and the node stays unsettled; the second
        // leaves 0 and settles it, which stops further calls.
        if (--left <= 0) {
            SettleLayout();
        }
    }

private:
    std::vector<std::string>& journal;
    int left;
};

class Updating : public Node {
public:
    Updating(std::string name, std::vector<std::string>& journal)
        : Node(std::move(name)), journal(journal) {}
    // Receives the node itself, so that a test can add children to it from within Start.
    std::function<void(Updating&)> onStart;

protected:
    void Start() override {
        journal.push_back(Name() + ".Start");
        if (onStart) {
            onStart(*this);
        }
    }
    void Update(const FrameTime&) override { journal.push_back(Name() + ".Update"); }

private:
    std::vector<std::string>& journal;
};

// The frame leaves out the nodes with nothing to do in a step; these check that what it leaves
// out never had anything to do.
class FrameStepsTest : public ::testing::Test {
public:
    // Declared before the scene, and so destroyed after it: the nodes and components hold
    // references to this journal.
    std::vector<std::string> journal;
    GameClock clock;
    Scene scene{clock};

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.Advance(1.0 / 60);
        }
    }
};

// Start comes once, just before the first update, and the fifty idle nodes must not hide the busy
// one from later frames.
TEST_F(FrameStepsTest, AmongIdleNodesTheOnesThatUpdateAreUpdatedEveryFrame) {
    for (int i = 0; i < 50; ++i) {
        scene.Root().AddChild<Node>("Idle" + std::to_string(i));
    }
    scene.Root().AddChild<Updating>("Busy", journal);
    Frames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"Busy.Start", "Busy.Update", "Busy.Update",
                                                 "Busy.Update"}));
}

TEST_F(FrameStepsTest, ANodeAddedByAnotherNodesStartStartsOnTheNextFrame) {
    // Frames run before the parent exists, so it joins a tree that has already been stepped.
    Frames(2);
    auto& parent = scene.Root().AddChild<Updating>("Parent", journal);
    // Child is added too late for the first frame's Start and Update. It starts in the second
    // frame, ahead of that frame's updates, and from then on follows its parent.
    parent.onStart = [this](Updating& self) { self.AddChild<Updating>("Child", journal); };
    Frames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"Parent.Start", "Parent.Update", "Child.Start",
                                                 "Parent.Update", "Child.Update", "Parent.Update",
                                                 "Child.Update"}));
}

TEST_F(FrameStepsTest, AComponentGivenDuringAStepToALaterNodeStepsInThatFrame) {
    Node& early = scene.Root().AddChild<Node>("Early");
    Node& late = scene.Root().AddChild<Node>("Late");
    Frames(2);
    bool given = false;
    early.AddComponent<Counter>(journal, [&] {
        // Without this guard Late would gain another component each frame, and the second frame
        // would not add just two entries to make four.
        if (!given) {
            given = true;
            late.AddComponent<Counter>(journal);
        }
    });
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"Early.Step", "Late.Step"}));
    Frames(1);
    EXPECT_EQ(journal.size(), 4u);
}

// Early receives its component after Late does, so the expected order can come only from the tree,
// not from the order in which components were added or woken.
TEST_F(FrameStepsTest, AComponentAtRestIsNotSteppedUntilItHasWorkAgainAndThenKeepsTreeOrder) {
    Node& early = scene.Root().AddChild<Node>("Early");
    Node& late = scene.Root().AddChild<Node>("Late");
    Sleeper& sleeper = late.AddComponent<Sleeper>(journal);
    sleeper.Rest(true);
    Frames(3);
    EXPECT_TRUE(journal.empty());
    // Woken by a node stepped before it in the same frame: it still steps in that frame.
    bool woken = false;
    early.AddComponent<Counter>(journal, [&] {
        if (!woken) {
            woken = true;
            sleeper.Rest(false);
        }
    });
    Frames(2);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Early.Step", "Late.Step", "Early.Step", "Late.Step"}));
    sleeper.Rest(true);
    journal.clear();
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"Early.Step"}));
}

TEST_F(FrameStepsTest, OnLayoutRunsFromARequestUntilTheNodeSettles) {
    auto& first = scene.Root().AddChild<LayingOut>("First", journal, 0);
    auto& second = scene.Root().AddChild<LayingOut>("Second", journal, 0);
    Frames(2);
    EXPECT_TRUE(journal.empty());
    // Asked in reverse order on purpose: First must still lay out before Second. Second asks for
    // two layouts and First for one, so the third frame adds nothing.
    second.Ask(2);
    first.Ask(1);
    Frames(3);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"First.Layout", "Second.Layout", "Second.Layout"}));
    // Asked while inactive, it lays out once it is back.
    journal.clear();
    first.SetActive(false);
    first.Ask(1);
    Frames(1);
    EXPECT_TRUE(journal.empty());
    first.SetActive(true);
    // Two frames but one entry: the request made while inactive is kept, served once and then
    // settled.
    Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"First.Layout"}));
}

TEST_F(FrameStepsTest, AWidgetAnchoredAfterFramesWithoutAnchorsFollowsItsTarget) {
    Widget& target = scene.Root().AddChild<Widget>("Target");
    Widget& follower = scene.Root().AddChild<Widget>("Follower");
    // Lets frames pass without any anchors, so that the later SetAnchor must bring the follower
    // into the frame's work by itself.
    Frames(3);
    follower.SetAnchor(target, 10, 0, -10, 0);
    target.SetLocalPosition({200, 50});
    Frames(1);
    EXPECT_EQ(follower.LocalPosition(), (Vec2{200, 50}));
    // The edges are inset by 10 on the left and 10 on the right, leaving 100 - 20 = 80. Equal
    // insets keep the follower's centre on the target's.
    EXPECT_FLOAT_EQ(follower.Width(), 80);
    target.SetLocalPosition({-100, 0});
    Frames(1);
    EXPECT_EQ(follower.LocalPosition(), (Vec2{-100, 0}));
}

} // namespace
} // namespace tavik
