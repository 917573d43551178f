/*
 * Checks that the draw list a scene keeps between frames is redone only where something changed,
 * and still equals one built from nothing. The fixture builds a small widget tree and draws it
 * once, so each test starts from a list already kept. Tests then change widgets and ask for
 * CurrentDrawList, comparing it as text through Describe, as a sequence of names through Order, or
 * by the count of widgets redrawn. The second fixture adds a scrolled list on top of the same
 * tree, to check that widgets out of view are neither drawn nor tapped.
 */
#include "platform/engine/RetainedDrawList.h"

#include "platform/engine/AlphaTween.h"
#include "platform/engine/Button.h"
#include "platform/engine/DrawListBuilder.h"
#include "platform/engine/Label.h"
#include "platform/engine/Panel.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Sprite.h"

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tavik {
namespace {

// One line per command: enough to tell any two drawings apart.
std::vector<std::string> Describe(const DrawList& list) {
    std::vector<std::string> lines;
    for (const DrawCommand& c : list) {
        std::ostringstream line;
        line << c.node->Name() << ' ' << static_cast<int>(c.kind) << ' ' << c.rect.x << ','
             << c.rect.y << ',' << c.rect.width << ',' << c.rect.height << " r" << c.rotation
             << " c" << c.color.r << ',' << c.color.g << ',' << c.color.b << ',' << c.color.a << ' '
             << c.sprite << ' ' << c.text << ' ' << c.fontSize;
        // Written only when the command has a clip, so gaining or losing one changes the line even
        // if the rectangle drawn stays the same.
        if (c.clip) {
            line << " clip" << c.clip->x << ',' << c.clip->y << ',' << c.clip->width << ','
                 << c.clip->height;
        }
        lines.push_back(line.str());
    }
    return lines;
}

// Card is a panel inside the Screen panel and holds Back, Icon and Title; Badge belongs to Screen
// directly. This gives both kinds of sorting to test: depths within one panel and depths between
// panels. Group draws nothing itself and serves as a parent to move, turn and take away.
class RetainedDrawListTest : public ::testing::Test {
public:
    RetainedDrawListTest() {
        Panel& screen = scene.Root().AddChild<Panel>("Screen");
        screen.SetSize(1080, 1920);
        Panel& card = screen.AddChild<Panel>("Card");
        card.SetSize(400, 300);
        card.SetDepth(1);
        Sprite& back = card.AddChild<Sprite>("Back");
        back.SetSize(400, 300);
        Widget& group = card.AddChild<Widget>("Group");
        Sprite& icon = group.AddChild<Sprite>("Icon");
        icon.SetSize(50, 50);
        icon.SetSpriteName("star");
        icon.SetDepth(2);
        Label& title = group.AddChild<Label>("Title");
        title.SetSize(300, 60);
        title.SetText("Niveau 1");
        title.SetDepth(3);
        Sprite& badge = screen.AddChild<Sprite>("Badge");
        badge.SetSize(80, 80);
        // Clear of the card, which reaches 200 by 150 from the centre, and well inside the
        // screen's 540 by 960, so it is not culled.
        badge.SetLocalPosition({300, 600});
        scene.Advance(0.016);
        // Builds the list once here, so that the counts read at the start of a test do not include
        // the first drawing of the tree.
        scene.CurrentDrawList();
    }

    // Commands in a row from the same node count as one name, so a widget that draws several
    // pieces is listed once. A name does come up again if another widget is drawn in between.
    std::vector<std::string> Order() {
        std::vector<std::string> names;
        for (const DrawCommand& command : scene.CurrentDrawList()) {
            if (names.empty() || names.back() != command.node->Name()) {
                names.push_back(command.node->Name());
            }
        }
        return names;
    }
    // Widget is enough for what widgets share, such as position, depth, alpha and colour; text,
    // sprite names and clipping need the type given.
    template <typename T = Widget>
    T& Get(const std::string& path) {
        T* found = scene.Root().FindAs<T>(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }

    // Declared before the scene, which takes it when constructed: members are initialised in this
    // order, and both before the constructor's body runs.
    GameClock clock;
    Scene scene{clock};
};

TEST_F(RetainedDrawListTest, AFrameWithNothingChangedDoesNoDrawListWork) {
    const DrawList first = scene.BuildDrawList();
    ASSERT_FALSE(first.empty());
    // Both counts are taken after the list has been built, so whatever is added from here on comes
    // from the idle frames, the tap lookups or the repeated setters.
    const std::uint64_t redrawn = scene.RedrawnWidgetCount();
    const std::uint64_t version = scene.DrawListVersion();
    for (int i = 0; i < 10; ++i) {
        scene.Advance(0.016);
        scene.CurrentDrawList();
        scene.ButtonAt({540, 960});
    }
    // Setters given the values already held change nothing either.
    Get<Label>("Screen/Card/Group/Title").SetText("Niveau 1");
    Get("Screen/Badge").SetLocalPosition({300, 600});
    Get("Screen/Badge").SetAlpha(1);
    scene.Advance(0.016);
    EXPECT_EQ(scene.RedrawnWidgetCount(), redrawn);
    EXPECT_EQ(scene.DrawListVersion(), version);
    EXPECT_EQ(Describe(scene.CurrentDrawList()), Describe(first));
}

TEST_F(RetainedDrawListTest, OnlyTheChangedWidgetDrawsAgain) {
    const std::uint64_t redrawn = scene.RedrawnWidgetCount();
    Get<Label>("Screen/Card/Group/Title").SetText("Niveau 2");
    scene.CurrentDrawList();
    EXPECT_EQ(scene.RedrawnWidgetCount(), redrawn + 1);
    // A move draws the moved subtree again: the group and its two widgets.
    Get("Screen/Card/Group").SetLocalPosition({0, 40});
    scene.CurrentDrawList();
    // One for the text and three for the move: 1 + 3. Group is counted although it yields no
    // command of its own.
    EXPECT_EQ(scene.RedrawnWidgetCount(), redrawn + 4);
}

// Every kind of change, one after the other, must leave the kept list equal to one built from
// nothing (and each must show in it).
TEST_F(RetainedDrawListTest, TheKeptListEqualsAFreshBuildAfterEveryKindOfChange) {
    // The changes add up on one scene, so their order matters: New is added before it is
    // destroyed, Icon and Card are hidden before they are shown again, and clipping is on before
    // its region is set. Paths are looked up when a change runs, so Group leaves Card only after
    // the last change that reaches it through Card.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"a deep move",
         [&] {
             Get("Screen/Card/Group/Icon").SetLocalPosition({30, 20});
         }},
        {"a parent's scale", [&] { Get("Screen/Card").SetLocalScale(1.5f); }},
        {"a parent's turn", [&] { Get("Screen/Card/Group").SetLocalRotation(10); }},
        {"a parent's alpha", [&] { Get("Screen/Card").SetAlpha(0.5f); }},
        {"a colour",
         [&] {
             Get("Screen/Card/Back").SetColor(Color{1, 0, 0, 1});
         }},
        {"a text", [&] { Get<Label>("Screen/Card/Group/Title").SetText("Niveau 9"); }},
        {"a font size", [&] { Get<Label>("Screen/Card/Group/Title").SetFontSize(20); }},
        {"an alignment",
         [&] { Get<Label>("Screen/Card/Group/Title").SetAlignment(TextAlignment::Left); }},
        {"a sprite", [&] { Get<Sprite>("Screen/Card/Group/Icon").SetSpriteName("heart"); }},
        {"a size", [&] { Get("Screen/Card/Back").SetSize(420, 320); }},
        {"a pivot",
         [&] {
             Get("Screen/Card/Back").SetPivot({0, 0});
         }},
        {"a deep depth", [&] { Get("Screen/Card/Group/Icon").SetDepth(5); }},
        {"a panel's depth", [&] { Get("Screen/Card").SetDepth(-1); }},
        {"a clip", [&] { Get<Panel>("Screen/Card").SetClipping(true); }},
        {"a clip region",
         [&] {
             Get<Panel>("Screen/Card").SetClipRegion({0, 0}, {100, 100});
         }},
        {"a child added",
         [&] { Get("Screen/Card/Group").AddChild<Sprite>("New").SetSize(20, 20); }},
        {"a child hidden", [&] { Get("Screen/Card/Group/Icon").SetActive(false); }},
        {"a child shown again", [&] { Get("Screen/Card/Group/Icon").SetActive(true); }},
        {"a child moved under another",
         [&] { Get("Screen/Badge").SetParent(Get("Screen/Card/Group")); }},
        {"a child destroyed", [&] { Get("Screen/Card/Group/New").Destroy(); }},
        {"a draw order reference",
         [&] { Get("Screen/Card/Back").SetDrawOrderReference(&Get("Screen/Card/Group/Icon"), 1); }},
        {"a draw order reference cleared",
         [&] { Get("Screen/Card/Back").SetDrawOrderReference(nullptr, 0); }},
        {"a panel hidden with its children", [&] { Get("Screen/Card").SetActive(false); }},
        {"a panel shown again with its children", [&] { Get("Screen/Card").SetActive(true); }},
        {"a subtree moved out of its panel",
         [&] { Get("Screen/Card/Group").SetParent(Get("Screen")); }},
        {"the screen's size",
         [&] {
             scene.SetScreenSize({800, 1200});
         }},
    };
    for (const auto& [name, change] : changes) {
        const std::vector<std::string> before = Describe(scene.CurrentDrawList());
        change();
        scene.Advance(0.016);
        const std::vector<std::string> kept = Describe(scene.CurrentDrawList());
        EXPECT_EQ(kept, Describe(DrawListBuilder(scene).Build())) << name;
        // Without this, a change that had no effect on the drawing would pass the comparison above
        // and test nothing.
        EXPECT_NE(kept, before) << name << " did not show";
    }
}

TEST_F(RetainedDrawListTest, DepthChangesDeepInTheTreeAndBetweenSiblingsSortAgain) {
    EXPECT_EQ(Order(), (std::vector<std::string>{"Badge", "Back", "Icon", "Title"}));
    Get("Screen/Card/Group/Icon").SetDepth(4);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Badge", "Back", "Title", "Icon"}));
    // -1 puts Title under Back but not under Badge: depths are compared within Card's panel, and
    // that panel as a whole still lies above Screen's. Only the panel's own depth, changed next,
    // takes all three below Badge.
    Get("Screen/Card/Group/Title").SetDepth(-1);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Badge", "Title", "Back", "Icon"}));
    Get("Screen/Card").SetDepth(-1);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Title", "Back", "Icon", "Badge"}));
}

TEST_F(RetainedDrawListTest, AnAlphaTweenOnAParentFadesItsChildren) {
    // The icon's own alpha multiplies with its parent's: with the card at 0.6 it is drawn at 0.3.
    Get("Screen/Card/Group/Icon").SetAlpha(0.5f);
    Panel& card = Get<Panel>("Screen/Card");
    AlphaTween& fade = card.AddComponent<AlphaTween>(1.0f, 0.0f, 1.0);
    fade.PlayForward();
    for (int frame = 0; frame < 30; ++frame) {
        scene.Advance(1.0 / 60);
        for (const DrawCommand& command : scene.CurrentDrawList()) {
            if (command.node->Name() == "Icon") {
                EXPECT_FLOAT_EQ(command.color.a, card.Alpha() * 0.5f) << "frame " << frame;
            } else if (command.node->Name() == "Back") {
                EXPECT_FLOAT_EQ(command.color.a, card.Alpha()) << "frame " << frame;
            }
        }
    }
    // 30 frames of 1/60 s are half of the 1 s fade, so alpha is near 0.5. This shows that the
    // tween really ran, as the checks in the loop would also hold for a card that never faded.
    EXPECT_LT(card.Alpha(), 0.6f);
}

class CullingTest : public RetainedDrawListTest {
public:
    // A list of 20 rows of 100 units in a view 300 units high.
    CullingTest() {
        view = &scene.Root().AddChild<ScrollView>("View");
        view->SetSize(400, 300);
        view->SetDepth(10);
        Widget& content = view->AddChild<Widget>("Content");
        content.SetSize(400, 2000);
        view->SetContent(&content);
        for (int row = 0; row < 20; ++row) {
            Button& button = content.AddChild<Button>("Row" + std::to_string(row));
            button.SetSize(400, 100);
            // The content reaches from 1000 down to -1000, so Row0 is centred at 950, flush with
            // the top, and Row19 at -950, flush with the bottom.
            button.SetLocalPosition({0, 950 - 100.0f * static_cast<float>(row)});
        }
        // 1 is the top of the list and 0 its bottom.
        view->SetNormalizedPosition(1);
        scene.Advance(0.016);
    }
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (const std::string& name : Order()) {
            // Leaves out the widgets of the base fixture, which are still in the scene and drawn.
            if (name.starts_with("Row")) {
                rows.push_back(name);
            }
        }
        return rows;
    }
    ScrollView* view = nullptr;
};

TEST_F(CullingTest, OnlyRowsInTheViewAreDrawnAndOnesScrolledIntoViewAppear) {
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Row0", "Row1", "Row2"}));
    // The view now covers 550 to 850 from the top of the content. Row5 (500 to 600) and Row8 (800
    // to 900) are each half inside, and a row partly in view is still drawn, hence four rows.
    view->ScrollBy(550);
    scene.Advance(0.016);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Row5", "Row6", "Row7", "Row8"}));
    EXPECT_EQ(Describe(scene.CurrentDrawList()), Describe(DrawListBuilder(scene).Build()));
    view->SetNormalizedPosition(0);
    scene.Advance(0.016);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Row17", "Row18", "Row19"}));
}

TEST_F(CullingTest, WidgetsOffTheScreenAreCulledButTextRunningOntoItIsNot) {
    Sprite& away = scene.Root().AddChild<Sprite>("Away");
    away.SetSize(100, 100);
    // Spans 650 to 750, past the screen's right edge at 540. Moved to 540 below, it spans 490 to
    // 590 and half of it shows.
    away.SetLocalPosition({700, 0});
    Label& spill = scene.Root().AddChild<Label>("Spill");
    spill.SetSize(10, 40);
    spill.SetOverflow(LabelOverflow::ClampContent);
    spill.SetText("UNMOTTRESLONG");
    // The box spans -565 to -555, wholly left of the edge at -540. Only the text, far wider than
    // its 10 units, reaches the screen, so culling by the box alone would lose it.
    spill.SetLocalPosition({-560, 0});
    scene.Advance(0.016);
    const std::vector<std::string> shown = Order();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "Away"), 0);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "Spill"), 1);
    away.SetLocalPosition({540, 0});
    const std::vector<std::string> moved = Order();
    EXPECT_EQ(std::count(moved.begin(), moved.end(), "Away"), 1);
}

TEST_F(CullingTest, ACulledButtonTakesNoTapAndOneScrolledInDoes) {
    std::vector<std::string> pressed;
    for (int row : {1, 5}) {
        // The row is captured by value because the handler runs after the loop has ended; the list
        // of presses outlives the taps and is taken by reference.
        Get<Button>("View/Content/Row" + std::to_string(row)).OnPress().Add(this, [&, row] {
            pressed.push_back("Row" + std::to_string(row));
        });
    }
    // Row 5 lies below the view, clipped and culled: a tap there finds the screen, not it.
    const Vec2 row5 = scene.WorldToScreen(Get("View/Content/Row5").WorldPosition());
    EXPECT_EQ(scene.ButtonAt(row5), nullptr);
    // Off the screen too: a button beyond the edge takes no tap even where its zone is.
    Button& beyond = scene.Root().AddChild<Button>("Beyond");
    beyond.SetSize(100, 100);
    beyond.SetLocalPosition({700, 0});
    EXPECT_EQ(scene.ButtonAt(scene.WorldToScreen({700, 0})), nullptr);
    // Spans 440 to 540, just inside the edge, so the same button is found once it is on the
    // screen.
    beyond.SetLocalPosition({490, 0});
    EXPECT_EQ(scene.ButtonAt(scene.WorldToScreen({490, 0})), &beyond);

    const Vec2 row1 = scene.WorldToScreen(Get("View/Content/Row1").WorldPosition());
    scene.Tap(row1);
    scene.Advance(0.016);
    // The view now covers 400 to 700 from the top, with Row5's centre at 550 in its middle.
    view->ScrollBy(400);
    scene.Advance(0.016);
    // Asked for again, since scrolling moved the row and the point worked out earlier no longer
    // lies on it.
    const Vec2 scrolled = scene.WorldToScreen(Get("View/Content/Row5").WorldPosition());
    EXPECT_EQ(scene.ButtonAt(scrolled), &Get<Button>("View/Content/Row5"));
    scene.Tap(scrolled);
    scene.Advance(0.016);
    EXPECT_EQ(pressed, (std::vector<std::string>{"Row1", "Row5"}));
}

} // namespace
} // namespace tavik
