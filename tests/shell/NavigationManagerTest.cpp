/*
 * Runs NavigationManager over recording screens in a scene advanced by hand, and checks which
 * screens are active, where they stand and in what order they are called. The fixture builds the
 * screens with their move tweens, registers them by name and attaches overlays. A switching test
 * opens the scene, asks for a switch and then settles, because a request made during a movement is
 * dropped. The screens share one journal, which Open clears so that the calls of the opening stay
 * out of it.
 */
#include "shell/NavigationManager.h"

#include "platform/LogCapture.h"
#include "platform/engine/PositionTween.h"
#include "platform/engine/Scene.h"
#include "shell/MenuNames.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tavik {
namespace {

constexpr double FRAME = 1.0 / 60;
constexpr double MOVE_SECONDS = 0.5;

// A screen that writes down what navigation asks of it.
class RecordingMenu : public Menu {
public:
    RecordingMenu(std::string name, std::vector<std::string>& journal)
        : Menu(std::move(name)), journal(journal) {}

    // Records the call without passing it on to Menu, unlike the other overrides.
    void StartAfterAnimation() override { journal.push_back(Name() + ".StartAfterAnimation"); }
    void Init(const OptionalParameters& hash) override {
        journal.push_back(Name() + ".Init");
        // Stored as it came, so a test can tell a table from no table at all.
        received = hash;
        Menu::Init(hash);
    }
    using Menu::Init;
    void Close() override {
        journal.push_back(Name() + ".Close");
        Menu::Close();
    }
    void CloseAfterAnimation() override {
        journal.push_back(Name() + ".CloseAfterAnimation");
        Menu::CloseAfterAnimation();
    }

    // Starts with a table, so an empty value can come only from an Init call that passed none.
    OptionalParameters received = ParameterTable{{"never", true}};

private:
    std::vector<std::string>& journal;
};

class NavigationTest : public ::testing::Test {
public:
    NavigationTest() {
        ui.SetSize(1080, 1920);
        for (const char* name :
             {menus::MAIN_MENU, menus::CHOSE_LEVEL_MENU, menus::RULES_MENU, menus::MQ_END_MENU,
              menus::CADEAU_WIN_MENU, menus::FTUE_OVERLAY_MENU}) {
            // Creation order matters: ActiveScreens lists the screens in it, and the expected
            // lists are compared element by element.
            RecordingMenu& screen = ui.AddChild<RecordingMenu>(name, journal);
            screen.SetAnchor(ui);
            screen.AddComponent<PositionTween>().SetDuration(MOVE_SECONDS);
            screen.AddComponent<PositionTween>().SetDuration(MOVE_SECONDS);
            screens.push_back(&screen);
            // The FTUE overlay is left unregistered, so it can appear along with another screen,
            // but GetMenu finds nothing under its name.
            if (std::string(name) != menus::FTUE_OVERLAY_MENU) {
                navigation.RegisterMenu(name, screen);
            }
        }
        Screen(menus::MQ_END_MENU).overlay = {&Screen(menus::CADEAU_WIN_MENU),
                                              &Screen(menus::FTUE_OVERLAY_MENU)};
    }

    // Throws for an unknown name, so a mistyped test stops at the lookup instead of going on with
    // a null screen.
    RecordingMenu& Screen(const std::string& name) {
        for (RecordingMenu* screen : screens) {
            if (screen->Name() == name) {
                return *screen;
            }
        }
        throw std::logic_error("no screen " + name);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.Advance(FRAME);
        }
    }
    // Lets the screens lay themselves out and hide, as when the scene opens.
    void Open() {
        // One frame for the layout with all screens active, one more to hide all but the main
        // menu.
        Frames(2);
        journal.clear();
    }
    // Long enough for any switch to end.
    void Settle() { Frames(static_cast<int>(MOVE_SECONDS / FRAME) + 3); }

    std::vector<std::string> ActiveScreens() const {
        std::vector<std::string> names;
        for (const RecordingMenu* screen : screens) {
            if (screen->ActiveSelf()) {
                names.push_back(screen->Name());
            }
        }
        return names;
    }

    // Declared before the scene so that it outlives the screens, which hold a reference to it.
    std::vector<std::string> journal;
    GameClock clock;
    Scene scene{clock};
    Widget& ui = scene.Root().AddChild<Widget>("UI");
    NavigationManager& navigation = scene.Root().AddChild<NavigationManager>("NavigationManager");
    std::vector<RecordingMenu*> screens;
};

TEST_F(NavigationTest, EveryScreenButTheMainMenuIsShownForExactlyOneFrame) {
    Frames(1);
    EXPECT_EQ(ActiveScreens().size(), screens.size());
    EXPECT_TRUE(Screen(menus::RULES_MENU).HasAnchors());
    Frames(1);
    EXPECT_EQ(ActiveScreens(), std::vector<std::string>{menus::MAIN_MENU});
    EXPECT_FALSE(Screen(menus::MAIN_MENU).HasAnchors());
    EXPECT_EQ(navigation.currentMenu, &Screen(menus::MAIN_MENU));
    // The first frame laid every screen out at the full screen size.
    EXPECT_EQ(Screen(menus::RULES_MENU).Size(), (Vec2{1080, 1920}));
}

// The side names the direction of travel: for LEFT the new screen starts at x = 1080 and the old
// one ends at x = -1080, one screen width each.
struct SlideCase {
    Side side;
    Vec2 newStart;
    Vec2 oldEnd;
};

class SlideTest : public NavigationTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(SlideTest, BothScreensTravelOneScreenAndTheOldOneIsHidden) {
    const SlideCase& c = GetParam();
    Open();
    navigation.GoToNextMenu(menus::RULES_MENU, c.side, std::nullopt);
    // GoToNextMenu has placed the new screen and made it current before it returns, so these
    // checks need no frame.
    EXPECT_EQ(Screen(menus::RULES_MENU).LocalPosition(), c.newStart);
    EXPECT_TRUE(navigation.IsInNavigation());
    EXPECT_EQ(navigation.CurrentMenuName(), menus::RULES_MENU);

    // 15 of the 30 frames, so the new screen must be strictly between its start and the centre,
    // with the old one still shown.
    Frames(static_cast<int>(MOVE_SECONDS / FRAME) / 2);
    const Vec2 halfway = Screen(menus::RULES_MENU).LocalPosition();
    EXPECT_LT(Vec2::Distance(halfway, {}), Vec2::Distance(c.newStart, {}));
    EXPECT_GT(Vec2::Distance(halfway, {}), 0);
    EXPECT_TRUE(Screen(menus::MAIN_MENU).ActiveSelf());

    Settle();
    EXPECT_EQ(Screen(menus::RULES_MENU).LocalPosition(), (Vec2{0, 0}));
    EXPECT_FALSE(navigation.IsInNavigation());
    EXPECT_EQ(ActiveScreens(), std::vector<std::string>{menus::RULES_MENU});
    // The old screen is hidden by now, so its end point is read from its tween.
    const auto& endTween = *Screen(menus::MAIN_MENU).MoveTween(c.side);
    EXPECT_EQ(endTween.To(), c.oldEnd);
    // The order matters to the screens: the old one is told to close before the new one is
    // initialised, and the new one starts before the old one gets its final call.
    EXPECT_EQ(journal, (std::vector<std::string>{"MainMenu.Close", "RulesMenu.Init",
                                                 "RulesMenu.StartAfterAnimation",
                                                 "MainMenu.CloseAfterAnimation"}));
}

INSTANTIATE_TEST_SUITE_P(Sides, SlideTest,
                         ::testing::Values(SlideCase{Side::LEFT, {1080, 0}, {-1080, 0}},
                                           SlideCase{Side::RIGHT, {-1080, 0}, {1080, 0}},
                                           SlideCase{Side::BOTTOM, {0, 1920}, {0, -1920}},
                                           SlideCase{Side::TOP, {0, -1920}, {0, 1920}}));

// The first call already marks navigation as busy, so the second is refused before a frame has
// run.
TEST_F(NavigationTest, TwoRequestsInOneFrameOnlyTheFirstTakesEffect) {
    Open();
    navigation.GoToNextMenu(menus::RULES_MENU, Side::TOP, std::nullopt);
    navigation.GoToNextMenu(menus::CHOSE_LEVEL_MENU, Side::LEFT, std::nullopt);
    Settle();
    EXPECT_EQ(navigation.CurrentMenuName(), menus::RULES_MENU);
    EXPECT_FALSE(Screen(menus::CHOSE_LEVEL_MENU).ActiveSelf());
}

TEST_F(NavigationTest, ARequestDuringTheMovementIsDroppedNotQueued) {
    Open();
    navigation.GoToNextMenu(menus::RULES_MENU, Side::TOP, std::nullopt);
    Frames(10);
    ASSERT_EQ(navigation.currentMenu, &Screen(menus::RULES_MENU));
    NavigationManager::GoToNextMenuStatic(menus::CHOSE_LEVEL_MENU, Side::BOTTOM, std::nullopt);
    Settle();
    EXPECT_EQ(navigation.CurrentMenuName(), menus::RULES_MENU);
    EXPECT_EQ(ActiveScreens(), std::vector<std::string>{menus::RULES_MENU});
    // Once the switch is over, the next request is taken.
    NavigationManager::GoToNextMenuStatic(menus::CHOSE_LEVEL_MENU, Side::BOTTOM, std::nullopt);
    Settle();
    EXPECT_EQ(navigation.CurrentMenuName(), menus::CHOSE_LEVEL_MENU);
}

TEST_F(NavigationTest, TheSwitchWaitsWhileTheGameClockStandsStill) {
    Open();
    navigation.GoToNextMenu(menus::RULES_MENU, Side::TOP, std::nullopt);
    clock.SetTimeScale(0);
    // These 33 frames would finish the switch at normal speed. At scale 0 the movement gets no
    // time, yet it must carry on once the scale is back at 1.
    Settle();
    EXPECT_TRUE(navigation.IsInNavigation());
    EXPECT_TRUE(Screen(menus::MAIN_MENU).ActiveSelf());
    clock.SetTimeScale(1);
    Settle();
    EXPECT_FALSE(navigation.IsInNavigation());
}

TEST_F(NavigationTest, TheParameterTableReachesTheNewScreenAndNoTableArrivesAsNothing) {
    Open();
    navigation.GoToNextMenu(
        menus::RULES_MENU, Side::TOP,
        ParameterTable{{params::INDEX, 2}, {params::ROUND_TYPE, RoundType::CLUE}});
    // Init runs inside GoToNextMenu, so the table can be read without advancing a frame.
    EXPECT_EQ(GetParameter<int>(Screen(menus::RULES_MENU).received, params::INDEX), 2);
    EXPECT_EQ(GetParameter<RoundType>(Screen(menus::RULES_MENU).received, params::ROUND_TYPE),
              RoundType::CLUE);
    // A key of another type reads as absent.
    EXPECT_EQ(GetParameter<bool>(Screen(menus::RULES_MENU).received, params::INDEX), std::nullopt);
    // Without this the next request would fall into the running switch and be dropped.
    Settle();
    navigation.GoToNextMenu(menus::MAIN_MENU, Side::BOTTOM, std::nullopt);
    EXPECT_FALSE(Screen(menus::MAIN_MENU).received.has_value());
}

TEST_F(NavigationTest, WithoutAnOverlayListEveryOverlayOfTheNewScreenIsShownAndMovesWithIt) {
    Open();
    navigation.GoToNextMenu(menus::MQ_END_MENU, Side::TOP, std::nullopt);
    // The overlay starts from the same point as the screen that carries it, one screen height
    // below for TOP.
    EXPECT_EQ(Screen(menus::CADEAU_WIN_MENU).LocalPosition(), (Vec2{0, -1920}));
    Frames(12);
    EXPECT_EQ(Screen(menus::FTUE_OVERLAY_MENU).LocalPosition(),
              Screen(menus::MQ_END_MENU).LocalPosition());
    Settle();
    EXPECT_EQ(ActiveScreens(), (std::vector<std::string>{menus::MQ_END_MENU, menus::CADEAU_WIN_MENU,
                                                         menus::FTUE_OVERLAY_MENU}));
    EXPECT_EQ(Screen(menus::FTUE_OVERLAY_MENU).LocalPosition(), (Vec2{0, 0}));
}

struct OverlayListCase {
    std::vector<std::string> listed;
    std::vector<std::string> shown;
};

class OverlayListTest : public NavigationTest,
                        public ::testing::WithParamInterface<OverlayListCase> {};

TEST_P(OverlayListTest, TheOverlayFormShowsExactlyTheListedOverlays) {
    Open();
    NavigationManager::GoToNextMenuStatic(menus::MQ_END_MENU, Side::TOP, std::nullopt,
                                          GetParam().listed);
    Settle();
    EXPECT_EQ(ActiveScreens(), GetParam().shown);
}

// An empty list shows no overlay, unlike a call without a list, which shows them all. A name the
// screen does not carry, such as NoSuchOverlay, is skipped and the rest of the list still applies.
INSTANTIATE_TEST_SUITE_P(
    Lists, OverlayListTest,
    ::testing::Values(OverlayListCase{{}, {menus::MQ_END_MENU}},
                      OverlayListCase{{menus::CADEAU_WIN_MENU},
                                      {menus::MQ_END_MENU, menus::CADEAU_WIN_MENU}},
                      OverlayListCase{{menus::FTUE_OVERLAY_MENU, "NoSuchOverlay"},
                                      {menus::MQ_END_MENU, menus::FTUE_OVERLAY_MENU}}));

// The gift screen is both an overlay of the screen being left and the target of the switch, so
// hiding the old screen's overlays must spare it.
TEST_F(NavigationTest, LeavingAnEndScreenForItsGiftOverlayKeepsTheGiftScreenShown) {
    Open();
    navigation.GoToNextMenuWithOverlay(menus::MQ_END_MENU, Side::TOP, std::nullopt,
                                       {menus::CADEAU_WIN_MENU});
    Settle();
    // The caller hands over its own tween instead of a side; its 0.3 s, or 18 frames, end within
    // Settle.
    auto& reveal = Screen(menus::CADEAU_WIN_MENU).AddComponent<PositionTween>();
    reveal.SetDuration(0.3);
    journal.clear();

    NavigationManager::GoToNextMenuStatic(menus::CADEAU_WIN_MENU, reveal, std::nullopt);
    EXPECT_TRUE(reveal.IsEnabled());
    Settle();
    EXPECT_EQ(ActiveScreens(), std::vector<std::string>{menus::CADEAU_WIN_MENU});
    EXPECT_EQ(navigation.CurrentMenuName(), menus::CADEAU_WIN_MENU);
    EXPECT_FALSE(navigation.IsInNavigation());
    EXPECT_EQ(journal, (std::vector<std::string>{"MQEndMenu.Close", "CadeauWinMenu.Init",
                                                 "CadeauWinMenu.StartAfterAnimation",
                                                 "MQEndMenu.CloseAfterAnimation"}));
}

TEST_F(NavigationTest, AnOverlayTheNextScreenCarriesUnderTheSameNameSurvivesTheSwitch) {
    // The end screen and the rules screen now point at the same overlay widget, and the switch
    // between them must leave it active.
    Screen(menus::RULES_MENU).overlay = {&Screen(menus::FTUE_OVERLAY_MENU)};
    Open();
    navigation.GoToNextMenuWithOverlay(menus::MQ_END_MENU, Side::TOP, std::nullopt,
                                       {menus::FTUE_OVERLAY_MENU});
    Settle();
    navigation.GoToNextMenuWithOverlay(menus::RULES_MENU, Side::TOP, std::nullopt,
                                       {menus::FTUE_OVERLAY_MENU});
    Settle();
    EXPECT_EQ(ActiveScreens(),
              (std::vector<std::string>{menus::RULES_MENU, menus::FTUE_OVERLAY_MENU}));
    // An overlay the next screen does not carry goes with the old screen.
    navigation.GoToNextMenu(menus::CHOSE_LEVEL_MENU, Side::BOTTOM, std::nullopt);
    Settle();
    EXPECT_EQ(ActiveScreens(), std::vector<std::string>{menus::CHOSE_LEVEL_MENU});
}

TEST_F(NavigationTest, AnUnknownScreenIsReportedAndTheGameStaysWhereItWas) {
    Open();
    LogCapture log;
    navigation.GoToNextMenu("NoSuchMenu", Side::LEFT, std::nullopt);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "[NavigationManager] Menu : NoSuchMenu n'existe pas"));
    EXPECT_EQ(navigation.CurrentMenuName(), menus::MAIN_MENU);
    EXPECT_FALSE(navigation.IsInNavigation());
    Settle();
    EXPECT_EQ(ActiveScreens(), std::vector<std::string>{menus::MAIN_MENU});
    // A refused request must not leave navigation marked as busy, or this one would be dropped
    // too.
    navigation.GoToNextMenu(menus::RULES_MENU, Side::TOP, std::nullopt);
    Settle();
    EXPECT_EQ(navigation.CurrentMenuName(), menus::RULES_MENU);
}

TEST_F(NavigationTest, TheStaticFormsAndLookupsAnswerNothingWithoutAManager) {
    EXPECT_EQ(navigation.GetMenu(menus::FTUE_OVERLAY_MENU), nullptr);
    EXPECT_EQ(NavigationManager::GetGridManagerStatic("NoSuchMenu"), nullptr);
    // Destroy clears the instance at once. From here on the static request must do nothing and the
    // static lookup must give null.
    navigation.Destroy();
    EXPECT_EQ(NavigationManager::instance, nullptr);
    NavigationManager::GoToNextMenuStatic(menus::RULES_MENU, Side::TOP, std::nullopt);
    EXPECT_EQ(NavigationManager::GetGridManagerStatic(menus::RULES_MENU), nullptr);
}

} // namespace
} // namespace tavik
