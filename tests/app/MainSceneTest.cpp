/*
 * Drives the complete main scene over fake services, as a player would, and checks its wiring:
 * registered screens, carried overlays, navigation by taps, counters, the level map and the video
 * requests. The fixture builds the scene in its constructor with the tutorial marked as ended, and
 * the scene then settles over its first two frames. Taps go through the scene's own hit testing,
 * so what covers a button counts. Screen changes are checked after a wait that lets the movement
 * finish.
 */
#include "app/MainScene.h"

#include "content/LevelsLoader.h"
#include "home/LevelManager.h"
#include "home/LevelsManager.h"
#include "outcomes/OutcomeHooks.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/PositionTween.h"
#include "platform/engine/Scene.h"
#include "progression/PlayerManager.h"
#include "round/GamePlayBonusManager.h"
#include "services/AdsManager.h"
#include "shell/AlertManager.h"
#include "shell/MenuNames.h"
#include "shell/NavigationManager.h"
#include "tests/support/TestServices.h"
#include "tutorial/FTUEOverlayMenu.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tavik {
namespace {

constexpr double FRAME = 1.0 / 60;

const std::vector<std::string> SCREENS = {
    menus::MAIN_MENU,       menus::CHOSE_LEVEL_MENU,      menus::RULES_MENU,  menus::GAMEPLAY_MENU,
    menus::MQ_END_MENU,     menus::MI_END_MENU,           menus::MS_END_MENU, menus::INFO_MENU,
    menus::CADEAU_WIN_MENU, menus::CADEAU_WIN_MENU_INDICE};

// A fresh main scene over fake services, as the loading screen adds it, for a player who has
// finished the tutorial (a test of the tutorial says otherwise before the first frame).
class MainSceneTest : public ::testing::Test {
public:
    MainSceneTest() {
        // The tutorial flag is static rather than part of the scene, so each test starts by
        // setting it again.
        PlayerManager::HasEndedTuto(true);
        main = &scene.Root().AdoptChild(std::make_unique<MainScene>(
            std::filesystem::path(TAVIK_SOURCE_DIR) / "assets",
            std::string(TAVIK_SOURCE_DIR) + "/assets/content", scene.ScreenSize()));
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.Advance(FRAME);
        }
    }
    void Wait(double seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5)); }
    void TapOn(const std::string& path) {
        // The path starts at the scene's root, hence the leading "Main/" in the callers' paths.
        const auto* widget = scene.Root().FindAs<Widget>(path);
        // A failed assertion here leaves only this helper; the test itself goes on, without the
        // tap.
        ASSERT_NE(widget, nullptr) << path;
        // The tap lands on the centre of the widget's bounds, turned into screen coordinates. It
        // is not sent to the widget, so anything lying on top receives it.
        scene.Tap(scene.WorldToScreen(widget->WorldBounds().Center()));
        Frames(1);
    }
    std::vector<std::string> ShownScreens() const {
        std::vector<std::string> shown;
        for (const Node* child : main->Find("UIRoot")->Children()) {
            // Looks at direct children of UIRoot that are menus and are switched on themselves;
            // other nodes there are passed over.
            if (dynamic_cast<const Menu*>(child) != nullptr && child->ActiveSelf()) {
                shown.push_back(child->Name());
            }
        }
        return shown;
    }

    testing::TestServices services;
    Scene scene{services.gameClock};
    MainScene* main = nullptr;
};

TEST_F(MainSceneTest, EveryScreenIsRegisteredUnderItsNameAndOnlyTheMainMenuStaysShown) {
    NavigationManager& navigation = main->Navigation();
    for (const std::string& name : SCREENS) {
        const Menu* screen = navigation.GetMenu(name);
        ASSERT_NE(screen, nullptr) << name;
        EXPECT_EQ(screen->Name(), name);
        EXPECT_NE(screen->GetComponent<PositionTween>(1), nullptr) << name;
    }
    // The tutorial layer is carried by screens as an overlay and is not a screen one can navigate
    // to, so the lookup gives null.
    EXPECT_EQ(navigation.GetMenu(menus::FTUE_OVERLAY_MENU), nullptr);
    Frames(1);
    // In the first frame every screen is still on: the ten registered ones and one more menu,
    // eleven in all. The second frame leaves the main menu alone.
    EXPECT_EQ(ShownScreens().size(), SCREENS.size() + 1);
    Frames(1);
    EXPECT_EQ(ShownScreens(), std::vector<std::string>{menus::MAIN_MENU});
    EXPECT_EQ(navigation.CurrentMenuName(), menus::MAIN_MENU);
}

TEST_F(MainSceneTest, AFirstLaunchOpensTheTutorialsFirstRoundUnderItsLayerWithAWayOut) {
    // The constructor has set the flag to true, but no frame has run yet, so the scene still
    // starts as a first launch.
    PlayerManager::HasEndedTuto(false);
    Wait(2);
    EXPECT_EQ(main->Navigation().CurrentMenuName(), menus::GAMEPLAY_MENU);
    auto* tutorial = main->UIRoot().FindAs<FTUEOverlayMenu>(menus::FTUE_OVERLAY_MENU);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->ActiveInHierarchy());
    EXPECT_TRUE(tutorial->LeaveButton()->ActiveInHierarchy());
    ASSERT_NE(tutorial->CurrentOverlayStep, nullptr);
    EXPECT_EQ(tutorial->CurrentOverlayStep->name, FTUEOverlayMenu::GAMEPLAY_SCORE_BAR);
    // Over the standard game the layer shows no way out of a tutorial.
    PlayerManager::HasEndedTuto(true);
    // The button follows the flag on the next frame, while the layer itself is still up.
    Frames(1);
    EXPECT_FALSE(tutorial->LeaveButton()->ActiveSelf());
}

TEST_F(MainSceneTest, TheEndScreensCarryTheirGiftAndTutorialOverlays) {
    // Lists the names in the order carried, and the comparisons below depend on that order: gift
    // first, then tutorial.
    const auto overlayNames = [this](const char* screen) {
        std::vector<std::string> names;
        for (const Menu* carried : main->Navigation().GetMenu(screen)->overlay) {
            names.push_back(carried->Name());
        }
        return names;
    };
    EXPECT_EQ(overlayNames(menus::MQ_END_MENU),
              (std::vector<std::string>{menus::CADEAU_WIN_MENU, menus::FTUE_OVERLAY_MENU}));
    EXPECT_EQ(overlayNames(menus::GAMEPLAY_MENU),
              std::vector<std::string>{menus::FTUE_OVERLAY_MENU});
    EXPECT_EQ(overlayNames(menus::RULES_MENU), std::vector<std::string>{menus::FTUE_OVERLAY_MENU});
    // A gift screen leaving for the level screen would be carried in again with it.
    EXPECT_TRUE(overlayNames(menus::CHOSE_LEVEL_MENU).empty());
    EXPECT_EQ(overlayNames(menus::MI_END_MENU),
              (std::vector<std::string>{menus::CADEAU_WIN_MENU_INDICE, menus::FTUE_OVERLAY_MENU}));
    EXPECT_EQ(overlayNames(menus::MS_END_MENU), std::vector<std::string>{menus::CADEAU_WIN_MENU});
    // The gift screen carried is the registered one itself.
    EXPECT_EQ(main->Navigation().GetMenu(menus::MS_END_MENU)->overlay[0],
              main->Navigation().GetMenu(menus::CADEAU_WIN_MENU));
}

TEST_F(MainSceneTest, TheInformationButtonOpensTheInformationScreenAndItsBackButtonReturns) {
    // After two frames only the main menu is left on, so the tap cannot land on another screen.
    Frames(2);
    TapOn("Main/UIRoot/MainMenu/InfoButton");
    EXPECT_EQ(main->Navigation().CurrentMenuName(), menus::INFO_MENU);
    // During the change both screens may be visible; the list is read once the movement is over.
    Wait(1);
    EXPECT_EQ(ShownScreens(), std::vector<std::string>{menus::INFO_MENU});
    TapOn("Main/UIRoot/InfoMenu/Card/BackButton");
    Wait(1);
    EXPECT_EQ(ShownScreens(), std::vector<std::string>{menus::MAIN_MENU});
}

TEST_F(MainSceneTest, TheCountersShowThePlayersResourcesAndFollowTheirChanges) {
    Frames(2);
    const auto value = [this](const char* counter) {
        return scene.Root()
            .FindAs<Label>(std::string("Main/UIRoot/MainMenu/ResourceBar/") + counter + "/Value")
            ->Text();
    };
    PlayerManager& player = main->Managers().Player();
    EXPECT_EQ(value("LifeCounter"), std::to_string(player.RemainingLife()));
    player.AddKey(3, "test");
    player.LooseLife();
    Frames(1);
    EXPECT_EQ(value("KeyCounter"), std::to_string(player.RemainingKey()));
    EXPECT_EQ(value("LifeCounter"), std::to_string(player.RemainingLife()));
    // Exactly three after adding three, so the player started with no key. The checks above
    // compare the labels with the player and would not notice a wrong total.
    EXPECT_EQ(player.RemainingKey(), 3);
}

TEST_F(MainSceneTest, AnAlertOverTheMainMenuTakesTheTapsMeantForWhatLiesBelow) {
    Frames(2);
    // The action only counts and does not close the alert, so one tap on it must give exactly one.
    int answered = 0;
    main->Alerts().SingleAnswerAlert("Texte", VideoClipHandler::Theme::NEUTRE,
                                     ButtonAction([&answered] { ++answered; }, "OK"));
    Wait(1);
    // Aimed at the information button under the alert. The menu staying the same shows that the
    // alert took the tap.
    TapOn("Main/UIRoot/MainMenu/InfoButton");
    EXPECT_EQ(main->Navigation().CurrentMenuName(), menus::MAIN_MENU);
    TapOn("Main/UIRoot/AlertManager/Alert/SingleAnswerMode/Button0");
    EXPECT_EQ(answered, 1);
}

TEST_F(MainSceneTest, TheMapIsBuiltFromTheContentAndALevelOpensTheLevelScreenUncovered) {
    PlayerManager::HasEndedTuto(true);
    Frames(3);
    const LevelsManager* map = LevelsManager::instance;
    ASSERT_NE(map, nullptr);
    // The list is one longer than the content's sequences, and the first sequence, numbered 0,
    // sits at index 1. Code going from one to the other must allow for that shift.
    ASSERT_EQ(map->levelList.size(), LevelsLoader::LD->sequences.size() + 1);
    EXPECT_EQ(map->levelList[1]->sequence.numSequence, 0);

    TapOn("Main/UIRoot/MainMenu/LevelsManager/LevelScrollList/Packs/Pack0/Level1");
    Wait(1.5);
    EXPECT_EQ(main->Navigation().CurrentMenuName(), menus::CHOSE_LEVEL_MENU);
    EXPECT_EQ(ShownScreens(), std::vector<std::string>{menus::CHOSE_LEVEL_MENU});
}

} // namespace
} // namespace tavik

namespace tavik {
namespace {

// Requests go out through two static hooks, one for the end screens and one for the round's bonus,
// and both must reach the video manager. The end of a video is then simulated by invoking the
// manager's own event.
TEST_F(MainSceneTest, EveryVideoCallerAsksTheVideoManagerAndHearsAVideoWatchedToItsEnd) {
    Frames(2);
    std::vector<std::string> heard;
    const int endScreen = 0;
    // The address of a local serves as the listener's key. The event is static and the callback
    // refers to locals, so it has to be removed before the test returns.
    OutcomeHooks::OnAdWatched.Add(&endScreen, [&](int type, const OptionalParameters& hash) {
        heard.push_back("end screen " + std::to_string(type) + " " +
                        std::to_string(GetParameter<int>(hash, params::INDEX).value_or(-1)));
    });
    ASSERT_TRUE(OutcomeHooks::RequestVideo);
    OutcomeHooks::RequestVideo(AdsManager::LIFE, ParameterTable{{params::INDEX, 4}});
    EXPECT_EQ(AdsManager::lastType, AdsManager::LIFE);

    int bonusWatched = 0;
    ASSERT_TRUE(GamePlayBonusManager::RequestVideo);
    GamePlayBonusManager::RequestVideo(AdsManager::BONUS, [&] { ++bonusWatched; });
    EXPECT_EQ(AdsManager::lastType, AdsManager::BONUS);
    // The bonus request carries no parameters and must clear those of the life request before it,
    // or index 4 would be reported with the wrong video.
    EXPECT_FALSE(AdsManager::lastHash.has_value());

    // Ends the bonus video, then a key video. The first has no index and is heard as "2 -1", where
    // -1 is the stand-by value above; the second carries index 1 and is heard as "0 1".
    AdsManager::OnAdWatched.Invoke(AdsManager::lastType, AdsManager::lastHash);
    AdsManager::OnAdWatched.Invoke(AdsManager::KEY, ParameterTable{{params::INDEX, 1}});
    OutcomeHooks::OnAdWatched.Remove(&endScreen);
    EXPECT_EQ(heard, (std::vector<std::string>{"end screen 2 -1", "end screen 0 1"}));
    // The bonus shortage hears its video once, then listens no more.
    EXPECT_EQ(bonusWatched, 1);
}

} // namespace
} // namespace tavik
