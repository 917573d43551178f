/*
 * Checks that the draw order a scene keeps from frame to frame equals the one built afresh from
 * the whole tree. The fixture sets up nested panels, sprites and a plain node; the tests change
 * depths, activity, parents and references, or add and destroy nodes, then advance a frame and
 * compare. Some changes are made while a scoped walk is open, which holds back moves in the tree
 * until it closes. The tests go from listed changes through one crowded place in the tree to
 * random changes.
 */
#include "platform/engine/SortedDrawOrder.h"

#include "platform/engine/Button.h"
#include "platform/engine/DrawListBuilder.h"
#include "platform/engine/DrawOrder.h"
#include "platform/engine/Panel.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tavik {
namespace {

// Names make a failed comparison readable, but they tell widgets apart only where the names
// differ.
std::vector<std::string> Names(const std::vector<const Widget*>& widgets) {
    std::vector<std::string> names;
    for (const Widget* widget : widgets) {
        names.push_back(widget->Name());
    }
    return names;
}

// Gives one name per command, in drawing order. It reads through command.node, so the nodes must
// still exist when it is called.
std::vector<std::string> CommandNames(const DrawList& list) {
    std::vector<std::string> names;
    for (const DrawCommand& command : list) {
        names.push_back(command.node->Name());
    }
    return names;
}

// Every widget here lies on the screen, so the widgets in view are all the active ones, and the
// kept order must equal the one sorted from nothing, panels and bare widgets included.
class SortedDrawOrderTest : public ::testing::Test {
public:
    SortedDrawOrderTest() {
        Panel& menu = AddPanel(scene.Root(), "Menu", 0);
        Widget& group = menu.AddChild<Widget>("Group");
        AddSprite(group, "Ring", 2);
        AddSprite(group, "Number", 3);
        AddSprite(menu, "Back", 0);
        Panel& list = AddPanel(menu, "List", 1);
        AddSprite(list, "Row0", 0);
        AddSprite(list, "Row1", 1);
        // A plain Node has no depth of its own, so Row2 must be sorted within List as if Plain
        // were not there.
        Node& plain = list.AddChild<Node>("Plain");
        AddSprite(plain, "Row2", 0);
        // Same depth as List: their contents mix by depth as one block.
        Panel& twin = AddPanel(menu, "Twin", 1);
        AddSprite(twin, "TwinRow", 0);
        AddSprite(menu, "Badge", 4);
        Panel& alert = AddPanel(scene.Root(), "Alert", 5);
        AddSprite(alert, "AlertBack", 0);
        AddSprite(alert, "AlertText", 1);
        // Shares depth 0 with AlertBack, with AlertText's depth 1 between them in the tree, so
        // depth and tree order disagree here.
        AddSprite(alert, "Spark", 0);
        Advance();
    }

    // The panel is left at its parent's origin, which keeps it on the screen as the fixture needs.
    // The parent owns it; the returned reference is good until the panel is destroyed.
    static Panel& AddPanel(Node& parent, std::string name, int depth) {
        Panel& panel = parent.AddChild<Panel>(std::move(name));
        panel.SetSize(50, 50);
        panel.SetDepth(depth);
        return panel;
    }
    static Sprite& AddSprite(Node& parent, std::string name, int depth) {
        Sprite& sprite = parent.AddChild<Sprite>(std::move(name));
        sprite.SetSize(10, 10);
        sprite.SetDepth(depth);
        return sprite;
    }
    template <typename T = Widget>
    T& Get(const std::string& path) {
        // The path is looked up in the tree as it stands now: once Group has moved under Alert,
        // its ring is "Alert/Group/Ring".
        T* found = scene.Root().FindAs<T>(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    void Advance() { scene.Advance(1.0 / 60); }
    // The kept order and list against the ones built from nothing.
    void ExpectSameAsFresh(const std::string& when) {
        // The widget order and the draw list are compared separately, since the scene hands out
        // each on its own.
        EXPECT_EQ(Names(scene.ShownWidgets()), Names(WidgetsInDrawOrder(scene.Root()))) << when;
        EXPECT_EQ(CommandNames(scene.CurrentDrawList()),
                  CommandNames(DrawListBuilder(scene).Build()))
            << when;
    }

    GameClock clock;
    Scene scene{clock};
};

TEST_F(SortedDrawOrderTest, EveryKindOfOrderChangeKeepsTheOrderSortedFromNothing) {
    ExpectSameAsFresh("the first frame");
    struct Change {
        std::string name;
        std::function<void()> make;
        // Whether the names shown must differ from those before the change. False for a child
        // added to a hidden panel, which must stay unseen until the panel is shown again.
        bool shows = true;
    };
    // The steps run in this order on one tree, and each builds on those before it: List goes from
    // depth 1 to 3 and back to 1, and Late is added while List is hidden, shown with it and
    // destroyed near the end. Moving or removing a step can break the paths of later ones.
    const std::vector<Change> changes = {
        {"a deep depth", [&] { Get("Menu/Group/Ring").SetDepth(4); }},
        {"a depth under a plain node", [&] { Get("Menu/List/Plain/Row2").SetDepth(2); }},
        {"a panel's depth past its twin's", [&] { Get("Menu/List").SetDepth(3); }},
        {"a panel's depth back to its twin's", [&] { Get("Menu/List").SetDepth(1); }},
        // After the panels in tree order: between them and their content.
        {"a sprite's depth equal to two panels'", [&] { Get("Menu/Badge").SetDepth(1); }},
        {"a depth among two panels' content", [&] { Get("Menu/Twin/TwinRow").SetDepth(1); }},
        {"a screen's depth over the alert", [&] { Get("Menu").SetDepth(6); }},
        {"a panel with children hidden", [&] { Get("Menu/List").SetActive(false); }},
        {"a child added in the hidden panel", [&] { AddSprite(Get("Menu/List"), "Late", -1); },
         false},
        {"the panel shown again", [&] { Get("Menu/List").SetActive(true); }},
        {"a group moved under another panel", [&] { Get("Menu/Group").SetParent(Get("Alert")); }},
        {"a plain node moved under another panel",
         [&] { Get<Node>("Menu/List/Plain").SetParent(Get("Alert")); }},
        {"a panel moved under a panel", [&] { Get("Menu/Twin").SetParent(Get("Alert")); }},
        {"a panel added with children",
         [&] {
             // PopupText is added after PopupBack but has the lower depth, so the new panel's
             // content is not already sorted when it arrives.
             Panel& popup = AddPanel(Get("Menu"), "Popup", -2);
             AddSprite(popup, "PopupBack", 1);
             AddSprite(popup, "PopupText", 0);
         }},
        {"a reference across panels",
         [&] { Get("Alert/Spark").SetDrawOrderReference(&Get("Menu/List/Row1"), 1); }},
        {"a reference behind a panel",
         [&] { Get("Menu/Back").SetDrawOrderReference(&Get("Menu/Popup"), -1); }},
        {"a reference to an earlier referrer",
         [&] { Get("Alert/AlertText").SetDrawOrderReference(&Get("Menu/Back"), 1); }},
        {"a reference to a later referrer",
         [&] { Get("Menu/List/Row0").SetDrawOrderReference(&Get("Alert/Spark"), 0); }},
        {"a referenced widget's depth", [&] { Get("Menu/List/Row1").SetDepth(-3); }},
        {"a referenced panel's depth", [&] { Get("Menu/Popup").SetDepth(4); }},
        {"a referenced widget hidden", [&] { Get("Menu/List/Row1").SetActive(false); }},
        {"a referenced widget shown again", [&] { Get("Menu/List/Row1").SetActive(true); }},
        {"a reference cleared", [&] { Get("Menu/Back").SetDrawOrderReference(nullptr, 0); }},
        {"a referenced widget destroyed", [&] { Get("Menu/List/Row1").Destroy(); }},
        {"many changes in one frame",
         [&] {
             // Eight changes reach the order in a single frame. They overlap on purpose: Alert
             // gets a new depth while Twin leaves it for List, and List gains Later and loses
             // Late.
             Get("Menu/List/Row0").SetDrawOrderReference(nullptr, 0);
             Get("Menu/List/Row0").SetDepth(7);
             Get("Alert/Group/Ring").SetDepth(-1);
             Get("Alert").SetDepth(-1);
             Get("Menu/Popup").SetActive(false);
             AddSprite(Get("Menu/List"), "Later", 0);
             Get("Alert/Twin").SetParent(Get("Menu/List"));
             Get("Menu/List/Late").Destroy();
         }},
        {"a subtree with a referrer destroyed", [&] { Get("Alert").Destroy(); }},
    };
    for (const Change& change : changes) {
        // The names are copied before the change, because a step may destroy widgets that the
        // order points to.
        const std::vector<std::string> before = Names(scene.ShownWidgets());
        change.make();
        Advance();
        ExpectSameAsFresh(change.name);
        // Without this, a change that had no effect would pass, as the kept and the fresh order
        // would still agree.
        if (change.shows) {
            EXPECT_NE(Names(scene.ShownWidgets()), before) << change.name << " did not show";
        }
    }
}

// Taken mid-frame (a tap handler or an update that asks for the list again): a widget destroyed
// during the frame is gone from the order at once, and one moved keeps its place until the end.
TEST_F(SortedDrawOrderTest, ChangesMadeDuringAFrameShowAsTheFrameLeavesThem) {
    Button& button = scene.Root().AddChild<Button>("Button");
    button.SetSize(40, 40);
    button.SetDepth(9);
    const Vec2 at = scene.WorldToScreen({0, 0});
    // Shows that the button can be hit at this point, so that finding nothing after Destroy means
    // something.
    ASSERT_EQ(scene.ButtonAt(at), &button);
    {
        // Plays the part of a frame under way. It closes at the end of this block, and only then
        // do held-back moves take place.
        Scene::ScopedWalk frame(&scene);
        button.Destroy();
        EXPECT_EQ(scene.ButtonAt(at), nullptr);
        Get("Menu/Group").SetParent(Get("Alert"));
        Get("Menu/List/Row0").SetDepth(-4);
        // The fresh order is built from the same half-changed tree: in both, Group is still under
        // Menu while Row0 already has its new depth.
        ExpectSameAsFresh("during the frame");
        EXPECT_NE(scene.Root().Find("Menu/Group"), nullptr);
    }
    // The walk has closed, so the move made inside it has now been carried out.
    EXPECT_NE(scene.Root().Find("Alert/Group"), nullptr);
    ExpectSameAsFresh("after the frame");
}

// Widgets added one after another at one place use up the room tree order leaves there; the
// tree is then numbered again, and the order holds throughout.
TEST_F(SortedDrawOrderTest, ManyWidgetsAddedAtOnePlaceKeepTheirTreeOrder) {
    Widget& list = Get("Menu/List");
    Sprite* previous = nullptr;
    for (int i = 0; i < 70000; ++i) {
        previous = &AddSprite(list, "Many", 0);
        // Building the order afresh visits the whole tree, so it is done only 14 times, at 0, 5000
        // and so on up to 65000.
        if (i % 5000 == 0) {
            Advance();
            // Compares the pointers, because the sprites added here all have the same name and a
            // swap of two would not show in a list of names.
            ASSERT_EQ(scene.ShownWidgets(), WidgetsInDrawOrder(scene.Root())) << i << " added";
        }
    }
    AddSprite(list, "Last", 0);
    Advance();
    // Where the room has run out: between the last two.
    AddSprite(*previous, "BeforeLast", 0);
    // Plain stands before the many sprites in the tree, so this one lands far ahead of them, away
    // from the crowded end.
    AddSprite(Get<Node>("Menu/List/Plain"), "Early", 0);
    Advance();
    ExpectSameAsFresh("every widget added");
    const std::vector<std::string> names = Names(scene.ShownWidgets());
    const auto last = std::find(names.begin(), names.end(), "Last");
    ASSERT_NE(last, names.end());
    // BeforeLast is a child of the last "Many" sprite, so tree order puts it after its parent and
    // before Last. All have depth 0, so only tree order decides.
    EXPECT_EQ(*(last - 1), "BeforeLast");
}

// Random changes of every kind, a few per frame, some made while a frame walks the tree: after
// each frame the kept order equals the one sorted from nothing. Seeded, so a failure repeats.
TEST_F(SortedDrawOrderTest, RandomChangesKeepTheOrderSortedFromNothing) {
    std::mt19937 random(18);
    // Uses a plain remainder, as the standard fixes the numbers mt19937 gives for a seed but not
    // those of its distributions. The count must be above zero; the root is always in the node
    // list, and an empty widget list is dealt with before picking.
    const auto pick = [&](std::size_t count) { return static_cast<std::size_t>(random() % count); };
    int made = 0;
    // Appended apart: GCC 12 at -O3 sees a false overlap in "N" + std::to_string(...).
    const auto fresh = [&] {
        std::string name = "N";
        name += std::to_string(made++);
        return name;
    };
    // Collects the nodes level by level, with the list serving as its own queue. It goes by index
    // because push_back may move the elements and invalidate iterators. A destroyed node is left
    // out together with everything below it.
    const auto nodes = [&] {
        std::vector<Node*> all{&scene.Root()};
        for (std::size_t i = 0; i < all.size(); ++i) {
            for (Node* child : all[i]->Children()) {
                if (!child->IsDestroyed()) {
                    all.push_back(child);
                }
            }
        }
        return all;
    };
    const auto widgets = [&] {
        std::vector<Widget*> found;
        for (Node* node : nodes()) {
            if (auto* widget = dynamic_cast<Widget*>(node)) {
                found.push_back(widget);
            }
        }
        return found;
    };
    const auto change = [&] {
        // Both lists are gathered again for each change, since the one before may have destroyed
        // or moved nodes.
        const std::vector<Node*> all = nodes();
        const std::vector<Widget*> drawn = widgets();
        if (drawn.empty()) {
            AddSprite(scene.Root(), fresh(), 0);
            return;
        }
        Node& node = *all[pick(all.size())];
        Widget& widget = *drawn[pick(drawn.size())];
        // From -3 to 3, few enough values for equal depths to come up often.
        const int depth = static_cast<int>(pick(7)) - 3;
        switch (pick(7)) {
        case 0:
        case 1:
            widget.SetDepth(depth);
            break;
        case 2:
            if (!node.IsSceneRoot()) {
                node.SetActive(!node.ActiveSelf());
            }
            break;
        case 3: {
            const std::string name = fresh();
            // The nested picks give four equal shares: 1/4 for a ready-built panel, 3/4 × 1/3 =
            // 1/4 for an empty panel, then half of the remaining 1/2 each for a sprite and a plain
            // node.
            if (pick(4) == 0) {
                // Built apart, then adopted whole.
                auto built = std::make_unique<Panel>(name);
                built->SetSize(50, 50);
                built->SetDepth(depth);
                // The inner call returns the new sprite, which becomes the parent of the second
                // one, so the adopted tree is three levels deep.
                AddSprite(AddSprite(*built, fresh(), depth), fresh(), 0);
                AddSprite(*built, fresh(), 1);
                node.AdoptChild(std::move(built));
            } else if (pick(3) == 0) {
                AddPanel(node, name, depth);
            } else if (pick(2) == 0) {
                AddSprite(node, name, depth);
            } else {
                node.AddChild<Node>(name);
            }
            break;
        }
        case 4:
            // Destroying a node takes its whole subtree along, so small trees are spared to leave
            // something to change.
            if (!node.IsSceneRoot() && all.size() > 12) {
                node.Destroy();
            }
            break;
        case 5: {
            // Refused (and logged) under its own subtree.
            Node& under = *all[pick(all.size())];
            if (!node.IsSceneRoot() && &under != &node) {
                bool own = false;
                // Climbs from the new parent to the root. Meeting node on the way means the target
                // lies inside the subtree to be moved.
                for (const Node* up = &under; up != nullptr; up = up->Parent()) {
                    own = own || up == &node;
                }
                if (!own) {
                    node.SetParent(under);
                }
            }
            break;
        }
        default:
            // One time in four the reference is cleared. Otherwise the pick may be the widget
            // itself or one that already refers to it, and the kept order must match the fresh one
            // then too. The offset is -1, 0 or 1.
            widget.SetDrawOrderReference(pick(4) == 0 ? nullptr : drawn[pick(drawn.size())],
                                         static_cast<int>(pick(3)) - 1);
            break;
        }
    };
    for (int frame = 0; frame < 300; ++frame) {
        const std::size_t count = 1 + pick(4);
        // About one frame in four makes its changes inside a walk and is compared twice: before
        // the walk closes and after the next Advance.
        if (pick(4) == 0) {
            Scene::ScopedWalk walk(&scene);
            for (std::size_t i = 0; i < count; ++i) {
                change();
            }
            ExpectSameAsFresh("during frame " + std::to_string(frame));
        } else {
            for (std::size_t i = 0; i < count; ++i) {
                change();
            }
        }
        Advance();
        ExpectSameAsFresh("frame " + std::to_string(frame));
        // Stops at the first frame that differs, as later ones would mostly repeat the same
        // failure.
        if (HasFailure()) {
            break;
        }
    }
    // Guards against a run that passes because hardly anything was added.
    EXPECT_GT(made, 20);
}

} // namespace
} // namespace tavik
