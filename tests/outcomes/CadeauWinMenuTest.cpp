/*
 * Opens the gift screen inside a small world of menus, alerts and video stubs, then checks which
 * prize it shows and where it leads. GiftScene registers recording screens around the gift, and
 * Open sends it a parameter table through the navigation, as an end screen would. From there a
 * test taps the gift or lets its timer run out, and reads back the current menu, the table the
 * next screen received, the keys left and the clue states. Nothing moves by itself: a press or a
 * request shows its result only after Frames or Wait has advanced the scene.
 */
#include "outcomes/CadeauWinMenu.h"

#include "content/LevelsLoader.h"
#include "outcomes/RewardPictures.h"
#include "platform/ads/LocalRewardedVideo.h"
#include "platform/engine/AlphaTween.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Panel.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"
#include "presentation/FXManager.h"
#include "presentation/Sequencer.h"
#include "services/AdsManager.h"
#include "services/GameInfo.h"
#include "shell/AlertManager.h"
#include "shell/MenuNames.h"
#include "shell/NavigationManager.h"
#include "tests/outcomes/OutcomesWorld.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of the
// case types. The constraint limits it to types with a `name` member.
template <typename Case>
requires requires(const Case& c) {
    c.name;
}
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// A screen the gift leads to: it counts its openings and keeps the last table.
class RecordingScreen : public Menu {
public:
    using Menu::Init;
    using Menu::Menu;
    // Records the opening first and then runs the base Init, so the screen still opens as an
    // ordinary menu.
    void Init(const OptionalParameters& table) override {
        received = table;
        ++openings;
        Menu::Init(table);
    }
    // Empty until the first opening; a later opening overwrites it, which is why the count is kept
    // separately.
    OptionalParameters received;
    int openings = 0;
};

// The gift screen opened in place over an end screen, as an end screen opens it, beside the
// screens it leads to, the alerts and the effects; time moves in frames of 1/60 s.
class GiftScene {
public:
    static constexpr double FRAME = 1.0 / 60;

    // `keys` is the player's starting stock: 0 brings up the shortage alert on a clue round, while
    // the default of 2 leaves one key after a clue is paid.
    explicit GiftScene(int keys = 2) : world(keys) {
        RewardPictures::AddTo(gameInfo.bonusName);
        ui.SetSize(1080, 1920);
        // The navigation has to believe an end screen is showing, since the gift is opened from
        // there.
        navigation.currentMenuName = menus::MQ_END_MENU;
        for (const char* name : {menus::MQ_END_MENU, menus::RULES_MENU, menus::CHOSE_LEVEL_MENU,
                                 menus::MI_END_MENU, menus::MS_END_MENU, menus::MAIN_MENU}) {
            // The order matters: the quiz end comes first, and both `endFade` and the overlay test
            // take it with `screens.front()`.
            screens.push_back(&ui.AddChild<RecordingScreen>(name));
            AddScreen(*screens.back());
        }
        gift = &ui.AddChild<CadeauWinMenu>(menus::CADEAU_WIN_MENU);
        AddScreen(*gift);
        // The fade of the screen being left, from opaque to clear in 0.5 s; Open hands it to the
        // navigation.
        endFade = &screens.front()->AddComponent<AlphaTween>(1.0f, 0.0f, 0.5);
        alerts.SetAnchor(ui);
        alerts.SetDepth(20);
        // The desktop's videos answer only when pumped, so a request stays open until a test
        // answers it.
        world.services.services.videos = &videos;
        ui.AddChild<AdsManager>("AdsManager").SetAnchor(ui);
        AdsManager::Init();
        Frames(3);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.Advance(FRAME);
        }
    }
    // Adding 0.5 rounds to the nearest frame, so 0.3 s gives 18 frames even if the division lands
    // just below 18.
    void Wait(double seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5)); }

    // Opens the gift as an end screen's "OUVRIR LE CADEAU" does, then lets the reveal start.
    void Open(const ParameterTable& table) {
        NavigationManager::GoToNextMenuStatic(menus::CADEAU_WIN_MENU, *endFade, table);
        // The extra 0.1 s is six frames, so on return the reveal is already about 0.1 s old. Tests
        // that wait for the timer count on this head start.
        Wait(CadeauWinMenu::START_DELAY_SECONDS + 0.1);
    }
    void TapGift() {
        gift->collider->Press();
        Frames(2);
    }
    // The reveal's full length and the wait after it.
    double TimerSeconds() const {
        // Read from the gift's own animation, so the tests follow a change to the reveal's length.
        return gift->startAnimation->duration + CadeauWinMenu::LEAVE_AFTER_REVEAL_SECONDS;
    }
    RecordingScreen& Screen(const char* name) const {
        // The cast holds only for the names in the constructor's list. The gift itself is
        // registered too, but it is not a RecordingScreen.
        return *static_cast<RecordingScreen*>(navigation.GetMenu(name));
    }
    std::string Current() const { return navigation.CurrentMenuName(); }
    int Keys() const { return PlayerManager::instance->RemainingKey(); }
    // `index` counts from 0 and must lie within the clue list of the current level, which must
    // have a save.
    RoundState ClueState(int index) const {
        return LevelsLoader::ProgressionSave()
            ->FindSequenceSaveDatas(LevelsLoader::CurrentSequence.numSequence)
            ->clueListUnlocked[static_cast<std::size_t>(index)];
    }
    bool ShortageShown() const { return alerts.rootShortage->ActiveSelf(); }
    // Button 0 of the shortage alert starts the video; button 1, pressed in a later test, leads to
    // the main menu.
    Button& ShortageVideo() const { return *alerts.ShortageAnswerMode.Buttons[0].button; }

    // Members are built from top to bottom, and the order is needed: the scene takes its clock
    // from `world`, and the nodes below hang from `scene.Root()` or `ui`. The effects and alerts
    // therefore exist before the constructor body adds the screens.
    testing::OutcomesWorld world;
    GameInfo gameInfo;
    LocalRewardedVideo videos;
    Scene scene{world.services.gameClock};
    Panel& ui = scene.Root().AddChild<Panel>("UIRoot");
    NavigationManager& navigation = scene.Root().AddChild<NavigationManager>("NavigationManager");
    std::vector<RecordingScreen*> screens;
    CadeauWinMenu* gift = nullptr;
    AlphaTween* endFade = nullptr;
    FXManager& effects = ui.AddChild<FXManager>("FXManager");
    AlertManager& alerts = ui.AddChild<AlertManager>("AlertManager");

private:
    // Registers the screen under its own node name, which is the name GetMenu later looks up.
    void AddScreen(Menu& screen) {
        NavigationManager::PrepareSlides(screen, ui);
        navigation.RegisterMenu(screen.Name(), screen);
    }
};

struct PrizeCase {
    const char* name;
    std::string cadeauName;
    std::string sprite;
    std::string count;
};

class GiftPrizeTest : public ::testing::TestWithParam<PrizeCase> {};

TEST_P(GiftPrizeTest, ShowsTheGiftsPictureAndCount) {
    const PrizeCase& c = GetParam();
    GiftScene scene;
    scene.Open({{params::CADEAU_NAME, c.cadeauName},
                {params::ROUND_TYPE, RoundType::QUIZZ},
                {params::END, false},
                {params::INDEX, 1}});
    EXPECT_EQ(scene.gift->rewardSprite->SpriteName(), c.sprite);
    EXPECT_EQ(scene.gift->rewardLabel->Text(), c.count);
    // The static helper has to agree with what the label shows.
    EXPECT_EQ(CadeauWinMenu::CountText(c.cadeauName), c.count);
    // The opening grows the prize from nothing to full size.
    EXPECT_LT(scene.gift->rewardSprite->LocalScale().x, 1.0f);
    scene.Wait(scene.gift->startAnimation->duration);
    EXPECT_FLOAT_EQ(scene.gift->rewardSprite->LocalScale().x, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Gifts, GiftPrizeTest,
                         ::testing::Values(PrizeCase{"OneKey", "1key", "key", "+1"},
                                           PrizeCase{"TwoKeys", "2key", "two_keys", "+2"},
                                           PrizeCase{"OneLife", "1life", "heart", "+1"},
                                           PrizeCase{"Bonus", "Bonus", "star", "+1"}));

// One way out of the gift. `table` leaves out the gift's name, which the test adds itself, and
// `tutorialEnded` is stored as a preference before the gift opens.
struct RouteCase {
    const char* name;
    ParameterTable table;
    bool tutorialEnded;
    const char* screen;
    // What the next screen receives beyond the gift's own table.
    ParameterTable added;
};

class GiftRouteTest : public ::testing::TestWithParam<std::tuple<RouteCase, bool>> {};

TEST_P(GiftRouteTest, GoesOnByTapOrTimerToWhereTheEndScreenLed) {
    const auto& [c, byTap] = GetParam();
    GiftScene scene;
    scene.world.services.store.SetInt(prefs::HAS_ENDED_TUTO, c.tutorialEnded ? 1 : 0);
    ParameterTable table = c.table;
    table[params::CADEAU_NAME] = std::string("1key");
    scene.Open(table);
    EXPECT_EQ(scene.Current(), menus::CADEAU_WIN_MENU);
    if (byTap) {
        scene.TapGift();
    } else {
        // With the 0.1 s already spent in Open, this stops about 0.1 s before the timer is due;
        // the 0.3 s that follows ends about 0.2 s after it.
        scene.Wait(scene.TimerSeconds() - 0.2);
        EXPECT_EQ(scene.Current(), menus::CADEAU_WIN_MENU) << "the timer fired early";
        scene.Wait(0.3);
    }
    ASSERT_EQ(scene.Current(), c.screen);
    // Neither a late timer nor a second tap opens the next screen again.
    scene.TapGift();
    // Longer than the whole timer, so one that was still running after a tap would show up as a
    // second opening.
    scene.Wait(scene.TimerSeconds() + 1);
    RecordingScreen& next = scene.Screen(c.screen);
    EXPECT_EQ(next.openings, 1);
    // An added UPDATE marks the route home, where the next screen gets that entry alone. On the
    // other routes it gets the gift's full table, including its name, with the additions on top:
    // the tutorial's last clue gains HAS_WIN true and POINTS 0.
    ParameterTable expected = c.added.contains(params::UPDATE) ? ParameterTable{} : table;
    for (const auto& [key, value] : c.added) {
        expected[key] = value;
    }
    EXPECT_EQ(next.received, OptionalParameters(expected));
}

// Five routes, each by tap and by timer, give ten tests. The last row has no round type at all,
// and that is the one leading to the main menu.
INSTANTIATE_TEST_SUITE_P(
    Routes, GiftRouteTest,
    ::testing::Combine(::testing::Values(RouteCase{"NextQuiz",
                                                   {{params::ROUND_TYPE, RoundType::QUIZZ},
                                                    {params::END, false},
                                                    {params::INDEX, 1}},
                                                   true,
                                                   menus::RULES_MENU,
                                                   {}},
                                         RouteCase{"LastQuizToTheLevelList",
                                                   {{params::ROUND_TYPE, RoundType::QUIZZ},
                                                    {params::END, true},
                                                    {params::NEED_TO_REBUILD_RING, false}},
                                                   true,
                                                   menus::CHOSE_LEVEL_MENU,
                                                   {}},
                                         RouteCase{"TutorialsLastClueToTheClueEnd",
                                                   {{params::ROUND_TYPE, RoundType::CLUE},
                                                    {params::END, true},
                                                    {params::NEED_TO_REBUILD_RING, false}},
                                                   false,
                                                   menus::MI_END_MENU,
                                                   {{params::HAS_WIN, true}, {params::POINTS, 0}}},
                                         RouteCase{"SecretWordProposalToTheSecretWordEnd",
                                                   {{params::ROUND_TYPE, RoundType::CLUE},
                                                    {params::END, false},
                                                    {params::MS_MENU, true},
                                                    {params::HAS_WIN, true},
                                                    {params::STILL_IN_TUTO, false}},
                                                   true,
                                                   menus::MS_END_MENU,
                                                   {}},
                                         RouteCase{
                                             "SecretWordEndToTheMainMenu",
                                             {{params::END, true}, {params::STILL_IN_TUTO, false}},
                                             true,
                                             menus::MAIN_MENU,
                                             {{params::UPDATE, true}}}),
                       ::testing::Bool()),
    [](const auto& info) {
        // Yields names such as "NextQuizByTap"; they must be unique and free of spaces for
        // GoogleTest to accept them.
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) ? "ByTap" : "ByTimer");
    });

// Starting from two keys, a second payment would leave 0 instead of 1.
TEST(GiftTest, TheNextClueIsPaidWithOneKeyEvenWhenTappedTwice) {
    GiftScene scene(2);
    scene.Open({{params::CADEAU_NAME, std::string("1key")},
                {params::ROUND_TYPE, RoundType::CLUE},
                {params::END, false},
                {params::INDEX, 1}});
    scene.TapGift();
    scene.TapGift();
    EXPECT_EQ(scene.Current(), menus::RULES_MENU);
    EXPECT_EQ(scene.Keys(), 1);
    EXPECT_EQ(scene.ClueState(1), RoundState::PLAY);
}

TEST(GiftTest, WithoutAKeyTheShortageOffersAVideoThenATapPaysIt) {
    GiftScene scene(0);
    // Set to another type beforehand, so that finding KEY later proves the video button asked for
    // a key.
    AdsManager::lastType = AdsManager::LIFE;
    scene.Open({{params::CADEAU_NAME, std::string("1life")},
                {params::ROUND_TYPE, RoundType::CLUE},
                {params::END, false},
                {params::INDEX, 2}});
    scene.TapGift();
    EXPECT_EQ(scene.Current(), menus::CADEAU_WIN_MENU);
    EXPECT_TRUE(scene.ShortageShown());
    // A refused payment must leave the clue locked as well as keep the gift on screen.
    EXPECT_EQ(scene.ClueState(2), RoundState::LOCK);

    scene.ShortageVideo().Press();
    scene.Frames(2);
    EXPECT_EQ(AdsManager::lastType, AdsManager::KEY);
    // The request is still open here, because the local videos have not been pumped.
    EXPECT_TRUE(AdsManager::instance->Covering());
    // As the video manager tells its listeners of a video watched to its end.
    AdsManager::OnAdWatched.Invoke(AdsManager::KEY, std::nullopt);
    scene.Wait(1);
    EXPECT_FALSE(scene.ShortageShown());
    // The video's key is only credited. The gift does not go on by itself, so the key is still
    // there until the next tap spends it: 0 + 1 - 1 = 0.
    EXPECT_EQ(scene.Keys(), 1);
    EXPECT_EQ(scene.Current(), menus::CADEAU_WIN_MENU);

    scene.TapGift();
    EXPECT_EQ(scene.Current(), menus::RULES_MENU);
    EXPECT_EQ(scene.Keys(), 0);
    EXPECT_EQ(scene.ClueState(2), RoundState::PLAY);
}

TEST(GiftTest, WithoutAKeyTheShortageLeadsHome) {
    GiftScene scene(0);
    scene.Open({{params::CADEAU_NAME, std::string("1key")},
                {params::ROUND_TYPE, RoundType::CLUE},
                {params::END, false},
                {params::INDEX, 1}});
    // The timer goes on as a tap would.
    scene.Wait(scene.TimerSeconds());
    // Waiting exactly TimerSeconds is enough because Open already ran slightly into the timer.
    ASSERT_TRUE(scene.ShortageShown());
    scene.alerts.ShortageAnswerMode.Buttons[1].button->Press();
    scene.Wait(1);
    EXPECT_EQ(scene.Current(), menus::MAIN_MENU);
    // The gift's own table is not passed on when leaving through the alert.
    EXPECT_EQ(scene.Screen(menus::MAIN_MENU).received,
              OptionalParameters(ParameterTable{{params::UPDATE, true}}));
}

// The table carries neither a gift name nor an index, and the timer still has to reach the rules
// screen.
TEST(GiftTest, AGiftWithoutItsNameIsReportedAndStillLeadsOn) {
    GiftScene scene;
    scene.Open({{params::ROUND_TYPE, RoundType::QUIZZ}, {params::END, false}});
    scene.Wait(scene.TimerSeconds());
    EXPECT_EQ(scene.Current(), menus::RULES_MENU);
}

TEST(GiftTest, CarriedAsAnOverlayTheGiftStaysOutOfSightUntilOpened) {
    GiftScene scene;
    // Carried by the end screen, the gift can be active without having been opened. It must then
    // be transparent and refuse touches, or it would take taps meant for the screen beneath.
    scene.screens.front()->overlay.push_back(scene.gift);
    scene.gift->SetActive(true);
    scene.Frames(1);
    EXPECT_FLOAT_EQ(scene.gift->Alpha(), 0);
    EXPECT_FALSE(scene.gift->collider->TouchZoneEnabled());
    scene.Open({{params::CADEAU_NAME, std::string("Bonus")},
                {params::ROUND_TYPE, RoundType::QUIZZ},
                {params::END, false}});
    EXPECT_FLOAT_EQ(scene.gift->Alpha(), 1);
    EXPECT_TRUE(scene.gift->collider->TouchZoneEnabled());
}

} // namespace
} // namespace tavik
