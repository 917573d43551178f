/*
 * Drives the tutorial's manager and guide over a small scene with real menus, alerts and overlay,
 * and a fake round screen that records what the scripts do to it. Most tests store a progress
 * record, call StartTuto, let two frames pass, then call the guide's hooks as a round would and
 * look at panels, hands, buttons and the stored record. Time moves only through Frames and Wait.
 * The current round, level and question are static in LevelsLoader, so the fixture and the tests
 * share them. With six quiz rounds, steps 0 to 5 are quiz, 6 to 10 clue and 11 the secret word.
 */
#include "tutorial/FTUEGuide.h"

#include "content/ContentReader.h"
#include "content/LevelsLoader.h"
#include "content/ProgressionSaver.h"
#include "platform/engine/Button.h"
#include "platform/engine/ColorTween.h"
#include "platform/engine/Scene.h"
#include "progression/PlayerManager.h"
#include "progression/PreferenceKeys.h"
#include "shell/AlertManager.h"
#include "shell/MenuNames.h"
#include "shell/NavigationManager.h"
#include "shell/TutorialRound.h"
#include "tests/support/TestServices.h"
#include "tutorial/FTUEClue2.h"
#include "tutorial/FTUEHand.h"
#include "tutorial/FTUEManager.h"
#include "tutorial/FTUEOverlayMenu.h"
#include "tutorial/FTUEPanel.h"
#include "tutorial/FTUESecret.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

constexpr double FRAME = 1.0 / 60;
// The shipped tutorial: six quiz rounds, then five clue rounds, then the secret word.
constexpr int N = 6;

// A round screen with the buttons the scripts hold back and a reset that counts its calls.
class FakeRound final : public TutorialRound {
public:
    // The buttons are added to the given screen and only referenced here, so the screen must
    // outlive this object.
    explicit FakeRound(Node& screen)
        : more(screen.AddChild<Button>("More")), answer(screen.AddChild<Button>("Answer")),
          clueAnswer(screen.AddChild<Button>("ClueAnswer")),
          reset(screen.AddChild<Button>("Reset")), bonus(screen.AddChild<Button>("Bonus")) {}

    Button* MoreRingsButton() override { return &more; }
    Button* QuizzAnswerButton() override { return &answer; }
    Button* ClueAnswerButton() override { return &clueAnswer; }
    Button* WordResetButton() override { return &reset; }
    Button* FirstBonusButton() override { return &bonus; }
    std::vector<RingSpot> RingsOnScreen() const override { return rings; }
    // Only forced resets are counted, and nothing is told back to the guide; a test that needs the
    // guide to hear of a reset calls WordResetAsked itself.
    void AskForAReset(bool force) override { forcedResets += force ? 1 : 0; }
    void HoldTimer(bool held) override { timerHeld = held; }

    Button& more;
    Button& answer;
    Button& clueAnswer;
    Button& reset;
    Button& bonus;
    // Empty until a test fills it, which is the state of a round whose rings are not listed yet.
    std::vector<RingSpot> rings;
    int forcedResets = 0;
    bool timerHeld = false;
};

// The tutorial over its screens: a navigation with the screens it switches to, the alerts, the
// layer, the manager and its guide, on the shipped tutorial content.
class FTUEGuideTest : public ::testing::Test {
public:
    // Builds from the bottom up: the menus are registered before the overlay is hung on them and
    // before the fake round puts its buttons in the gameplay screen. The manager then takes the
    // overlay and the round, and the guide takes the manager.
    FTUEGuideTest() {
        std::string error;
        auto content = ContentReader::ReadLevelDesign(
            std::string(TAVIK_SOURCE_DIR) + "/assets/content/Tavik/ftue.js", error);
        EXPECT_TRUE(content.has_value()) << error;
        LevelsLoader::SetFtueLD(std::move(*content));
        Node& root = scene.Root();
        navigation = &root.AddChild<NavigationManager>("NavigationManager");
        for (const char* name : {menus::MAIN_MENU, menus::RULES_MENU, menus::GAMEPLAY_MENU}) {
            auto& screen = root.AddChild<Menu>(name);
            navigation->RegisterMenu(name, screen);
        }
        alerts = &root.AddChild<AlertManager>("AlertManager");
        overlay = &root.AddChild<FTUEOverlayMenu>("FTUEOverlayMenu");
        // The main menu is left out: the overlay is attached to the rules and gameplay screens
        // only.
        for (const char* name : {menus::RULES_MENU, menus::GAMEPLAY_MENU}) {
            navigation->GetMenu(name)->overlay.push_back(overlay);
        }
        round = std::make_unique<FakeRound>(*navigation->GetMenu(menus::GAMEPLAY_MENU));
        manager = &root.AddChild<FTUEManager>("FTUEManager", *overlay, round.get());
        guide = std::make_unique<FTUEGuide>(*manager);
        Frames(2);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.Advance(FRAME);
        }
    }
    // Adding 0.5 rounds to the nearest frame, since the cast truncates: 0.6 seconds is 36 frames
    // even if the division gives slightly less than 36.
    void Wait(double seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5)); }

    // A tutorial record stored as a player who left at that step would have left it.
    void StoreRecordAt(int step, RoundState clueState = RoundState::PLAY) {
        // Init fills a complete record from the tutorial's level; only the step and the clue
        // states are then changed, so the rest stays consistent with the content.
        ProgressionDatas record;
        record.Init(LevelsLoader::save_FTUE_LD, "1734451503abcdef");
        record.FTUECurrentStepIndex = step;
        // Taken by reference, so the record itself changes. Every clue round of the first level
        // gets the same state.
        for (RoundState& state : record.sequencesDatas.front().clueListUnlocked) {
            state = clueState;
        }
        // Stored as text under the game's own key, so StartTuto has to read it back through the
        // real parser.
        services.store.SetString(prefs::PLAYER_FTUE_PROGRESSION_SAVE,
                                 ProgressionSaver::Serialise(record));
    }
    // Reads the store and not the manager's memory, so a test sees what was really saved. A text
    // that does not parse is reported as a failure and gives a default record, which lets the test
    // go on.
    ProgressionDatas StoredRecord() {
        std::string error;
        auto record = ProgressionSaver::Parse(
            services.store.GetString(prefs::PLAYER_FTUE_PROGRESSION_SAVE), error);
        EXPECT_TRUE(record.has_value()) << error;
        return record.value_or(ProgressionDatas{});
    }
    // The name must be one the overlay holds, because the result is dereferenced.
    const Widget& PanelNamed(const char* name) { return *overlay->PanelNamed(name); }

    // Comes first because the scene is built on its clock. Members are destroyed in reverse, so
    // the guide goes first and the services last.
    testing::TestServices services;
    Scene scene{services.gameClock};
    LevelsLoader loader;
    PlayerManager player;
    // This and the other plain pointers point at nodes added under the scene's root, and are set
    // in the constructor.
    NavigationManager* navigation = nullptr;
    AlertManager* alerts = nullptr;
    FTUEOverlayMenu* overlay = nullptr;
    std::unique_ptr<FakeRound> round;
    FTUEManager* manager = nullptr;
    std::unique_ptr<FTUEGuide> guide;
};

TEST_F(FTUEGuideTest, AFirstStartOpensTheFirstQuizRoundWithTheGaugePanelReady) {
    manager->StartTuto(false);
    Frames(2);
    EXPECT_EQ(navigation->CurrentMenuName(), menus::GAMEPLAY_MENU);
    EXPECT_EQ(manager->CurrentStepIndex(), 0);
    EXPECT_EQ(LevelsLoader::CurrentRoundIndex, 0);
    ASSERT_NE(LevelsLoader::CurrentRoundPattern.Quizz(), nullptr);
    EXPECT_EQ(LevelsLoader::CurrentRoundPattern.Quizz()->id, 1);
    // The gauge panel is already the current overlay step, although the round has not started; the
    // first ring asked is what displays it.
    ASSERT_NE(overlay->CurrentOverlayStep, nullptr);
    EXPECT_EQ(overlay->CurrentOverlayStep->name, FTUEOverlayMenu::GAMEPLAY_SCORE_BAR);

    // The round starts: the first step is selected and saved, the answer waits for the rings.
    guide->RoundStarted();
    EXPECT_EQ(manager->CurrentStep, manager->steps.front());
    EXPECT_EQ(StoredRecord().FTUECurrentStepIndex, 0);
    EXPECT_FALSE(round->answer.IsEnabled());
    // The first ring asked brings the gauge's panel; its button frees the answer.
    guide->RingAsked(0, 2);
    // Gives the panel half a second of scene time to appear; without advancing the scene nothing
    // on it would move.
    Wait(0.5);
    EXPECT_TRUE(overlay->IsDisplayed());
    auto* panel = dynamic_cast<const FTUEPanel*>(&PanelNamed(FTUEOverlayMenu::GAMEPLAY_SCORE_BAR));
    ASSERT_NE(panel, nullptr);
    panel->FTUEButton->Press();
    Wait(0.5);
    // Pressing the button must do both things: put the panel away and give the answer button back.
    EXPECT_FALSE(PanelNamed(FTUEOverlayMenu::GAMEPLAY_SCORE_BAR).ActiveSelf());
    EXPECT_TRUE(round->answer.IsEnabled());
}

struct ResumeCase {
    int storedStep;
    // Differs from the stored step only for the secret word.
    int resumedStep;
    // Counted from 0 inside the quiz list or the clue list, not over the whole tutorial: step 8 is
    // clue round 2.
    int roundIndex;
    bool clue;
    const char* panel; // the panel made current on the way, or none
};

class FTUEResumeTest : public FTUEGuideTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(FTUEResumeTest, ALeftTutorialResumesAtItsStepAndRound) {
    const ResumeCase& resume = GetParam();
    StoreRecordAt(resume.storedStep);
    manager->StartTuto(false);
    Frames(2);
    EXPECT_EQ(navigation->CurrentMenuName(), menus::GAMEPLAY_MENU);
    EXPECT_EQ(manager->CurrentStepIndex(), resume.resumedStep);
    // On a resumed tutorial the script is already selected here, before the round reports its
    // start.
    EXPECT_EQ(manager->CurrentStep, manager->steps[static_cast<std::size_t>(resume.resumedStep)]);
    EXPECT_EQ(LevelsLoader::CurrentRoundIndex, resume.roundIndex);
    EXPECT_EQ(LevelsLoader::CurrentRoundPattern.IsClue(), resume.clue);
    // The expected id is looked up in the level's own list, so the test follows the content when
    // ids change.
    const auto& level = LevelsLoader::CurrentSequence;
    const int id = resume.clue ? level.clueList[static_cast<std::size_t>(resume.roundIndex)]
                               : level.quizzList[static_cast<std::size_t>(resume.roundIndex)];
    EXPECT_EQ(LevelsLoader::CurrentRoundPattern.RoundPattern->id, id);
    if (resume.panel != nullptr) {
        ASSERT_NE(overlay->CurrentOverlayStep, nullptr);
        EXPECT_EQ(overlay->CurrentOverlayStep->name, resume.panel);
    }
}

// Traced with N = 6: stored step 8 stays 8 and plays clue round 8 - 6 = 2, while stored step 11
// becomes 10 and plays clue round 4.
INSTANTIATE_TEST_SUITE_P(
    Steps, FTUEResumeTest,
    ::testing::Values(ResumeCase{2, 2, 2, false, nullptr}, ResumeCase{N, N, 0, true, nullptr},
                      ResumeCase{N + 2, N + 2, 2, true, FTUEOverlayMenu::CLUE_SECRET_WORD},
                      // The secret word has no round: it steps back to the last clue round.
                      ResumeCase{N + 5, N + 4, 4, true, nullptr}));

// A stored step the tutorial does not have, or a number no record holds, starts the tutorial
// over; the text is kept aside.
TEST_F(FTUEGuideTest, AStoredStepOutsideTheTutorialStartsItOver) {
    // 99 is a readable number past the last step, 11. The second value is 2 to the power 40, which
    // does not fit a 32-bit int, so the record cannot hold it.
    for (const std::string& step : {std::string("99"), std::string("1099511627776")}) {
        // Each pass starts from a valid record, so the step is the only thing wrong in it.
        StoreRecordAt(2);
        auto text = services.store.GetString(prefs::PLAYER_FTUE_PROGRESSION_SAVE);
        const std::string field = "\"FTUECurrentStepIndex\":2";
        // The text is edited because StoreRecordAt takes an int and could not write the second
        // value. The field must appear exactly in this form: if it is not found, replace throws.
        text.replace(text.find(field), field.size(), "\"FTUECurrentStepIndex\":" + step);
        services.store.SetString(prefs::PLAYER_FTUE_PROGRESSION_SAVE, text);
        manager->StartTuto(false);
        Frames(2);
        EXPECT_EQ(manager->CurrentStepIndex(), 0) << step;
        // Both passes look in the same slot, so the text refused last is the one that must be
        // there.
        EXPECT_EQ(services.store.GetString("PlayerFTUEProgressionSave.broken.1"), text);
    }
}

TEST_F(FTUEGuideTest, AClueWaitingForItsKeyIsPaidOnceWhenResumed) {
    services.store.SetInt(prefs::REMAINING_KEY, 3);
    // Step 7 is clue round 1, whose clue is still locked, as for a player who left before its key
    // was spent.
    StoreRecordAt(N + 1, RoundState::LOCK);
    manager->StartTuto(false);
    Frames(2);
    // Three keys less one. The opened state is saved too, and that is what keeps the second start
    // from charging again.
    EXPECT_EQ(player.RemainingKey(), 2);
    EXPECT_EQ(StoredRecord().sequencesDatas.front().clueListUnlocked[1], RoundState::PLAY);
    // Started once more, the opened clue costs nothing.
    manager->StartTuto(false);
    Frames(2);
    EXPECT_EQ(player.RemainingKey(), 2);
}

TEST_F(FTUEGuideTest, TheResetPanelShowsOnTheFirstResetAskedOnlyAndNotOnAForcedOne) {
    StoreRecordAt(N + 1);
    manager->StartTuto(false);
    Frames(2);
    guide->ClueQuestionSetUp();
    Wait(0.6);
    // Setting up the question forces a reset of its own. That one is not the player's, which is
    // why a forced reset must not use up the panel's single showing.
    EXPECT_EQ(round->forcedResets, 1);
    const Widget& panel = PanelNamed(FTUEOverlayMenu::RESET_CLUE_GAMEPLAY_SCORE_BAR);
    guide->WordResetAsked(true);
    Wait(0.6);
    EXPECT_FALSE(panel.ActiveSelf());

    guide->WordResetAsked(false);
    Wait(0.6);
    EXPECT_TRUE(panel.ActiveSelf());
    // Closing the panel does not rearm it: the next reset the player asks for passes without it.
    overlay->HideCurrentOverlay();
    Wait(0.6);
    EXPECT_FALSE(panel.ActiveSelf());
    guide->WordResetAsked(false);
    Wait(0.6);
    EXPECT_FALSE(panel.ActiveSelf());
}

TEST_F(FTUEGuideTest, HooksOfOtherStepsAndOfAFinishedTutorialChangeNothing) {
    // Step 3 is a plain quiz round. These hooks hold back the answer at step 0 and force a reset
    // at step 7, so a guide that ignored the current step would leave traces here.
    StoreRecordAt(3);
    manager->StartTuto(false);
    Frames(2);
    guide->RoundStarted();
    guide->ClueQuestionSetUp();
    guide->WordResetAsked(false);
    Wait(0.6);
    EXPECT_TRUE(round->answer.IsEnabled());
    EXPECT_FALSE(overlay->IsDisplayed());
    EXPECT_EQ(round->forcedResets, 0);

    // Once the tutorial is marked as ended, a record still in the store must not bring the scripts
    // back.
    PlayerManager::HasEndedTuto(true);
    StoreRecordAt(2);
    guide->RoundStarted();
    EXPECT_TRUE(round->answer.IsEnabled());
}

TEST_F(FTUEGuideTest, AStepIndexBeyondTheScriptsKeepsThePreviousScriptAndIsReported) {
    // Resumes at step 10, so two advances lead to 12, one past the last script at 11. The index
    // moves on, but the script stays on the last one and an error reaches the analytics.
    StoreRecordAt(N + 5);
    manager->StartTuto(false);
    Frames(2);
    manager->NextStepIndex();
    manager->NextStepIndex();
    EXPECT_EQ(manager->CurrentStepIndex(), N + 6);
    EXPECT_EQ(manager->CurrentStep, manager->steps.back());
    EXPECT_FALSE(services.analytics.errors.empty());
}

TEST_F(FTUEGuideTest, TheTimerPanelHoldsTheTimerUntilItIsClosed) {
    StoreRecordAt(N + 3);
    manager->StartTuto(false);
    Frames(2);
    guide->RoundStarted();
    Wait(0.6);
    EXPECT_TRUE(round->timerHeld);
    EXPECT_TRUE(overlay->IsDisplayed());
    auto* panel = dynamic_cast<const FTUEPanel*>(&PanelNamed(FTUEOverlayMenu::CLUE_GAMEPLAY_TIMER));
    panel->FTUEButton->Press();
    // Checked with no wait after the press: the timer is released at once, not when the panel has
    // finished leaving.
    EXPECT_FALSE(round->timerHeld);
}

TEST_F(FTUEGuideTest, NoToTheLeaveQuestionOnlyClosesItYesHandsOverToTheStandardGame) {
    manager->StartTuto(false);
    Frames(2);
    guide->RoundStarted();
    manager->SkipTutorial();
    Wait(0.5);
    // The question alone must not erase the progress; the record saved for the round is still
    // there while it is open.
    EXPECT_TRUE(services.store.HasKey(prefs::PLAYER_FTUE_PROGRESSION_SAVE));
    ASSERT_TRUE(alerts->root->ActiveSelf());
    // Button 1 is No and button 0 is Yes.
    alerts->DoubleAnswerMode.Buttons[1].button->Press();
    Wait(0.5);
    EXPECT_FALSE(alerts->root->ActiveSelf());
    EXPECT_FALSE(PlayerManager::HasEndedTuto());
    EXPECT_EQ(navigation->CurrentMenuName(), menus::GAMEPLAY_MENU);

    // Asked a second time, which also shows that a No leaves the question available.
    manager->SkipTutorial();
    Wait(0.5);
    alerts->DoubleAnswerMode.Buttons[0].button->Press();
    Wait(1);
    EXPECT_TRUE(PlayerManager::HasEndedTuto());
    // Leaving early counts as ended, yet the key for having ended once is not written.
    EXPECT_FALSE(services.store.HasKey(prefs::HAS_ENDED_TUTO_ONCE));
    EXPECT_EQ(navigation->CurrentMenuName(), menus::MAIN_MENU);
}

TEST_F(FTUEGuideTest, TheFirstClueRoundsHandLeadsThroughEveryRingOfEachSyllableInAnswerOrder) {
    StoreRecordAt(N);
    manager->StartTuto(false);
    Frames(2);
    // The answer CHA-LET; "LET" stands on two rings, a decoy ring carries "U".
    ClueQuestion question;
    // This order, not the order on screen, sets the hand's path. With LET, U, CHA, LET on screen,
    // the hand goes to places 2, 0 and 3.
    question.roundRings = {Ring{0, "CHA"}, Ring{1, "LET"}};
    LevelsLoader::CurrentClueQuestion(question);
    Node& screen = *navigation->GetMenu(menus::GAMEPLAY_MENU);
    std::vector<Widget*> rings;
    for (const char* syllab : {"LET", "U", "CHA", "LET"}) {
        rings.push_back(&screen.AddChild<Widget>(std::string("Ring") + syllab));
        round->rings.push_back({rings.back(), syllab});
    }
    guide->RoundStarted();
    Wait(0.6);
    // Gives, in screen order, whether a tap on each ring counts; at most one entry is true, the
    // ring the hand points at.
    const auto pointed = [&] {
        std::vector<bool> shown;
        for (const Widget* ring : rings) {
            shown.push_back(guide->RingTapCounts(*ring));
        }
        return shown;
    };
    EXPECT_FALSE(round->clueAnswer.IsEnabled());
    EXPECT_EQ(pointed(), (std::vector<bool>{false, false, true, false}));
    guide->GoToNextRing();
    guide->EnableButtonsIfNot();
    // The answer button is held from the start of the round and is free after these two calls,
    // with rings still to come.
    EXPECT_TRUE(round->clueAnswer.IsEnabled());
    EXPECT_EQ(pointed(), (std::vector<bool>{true, false, false, false}));
    guide->GoToNextRing();
    EXPECT_EQ(pointed(), (std::vector<bool>{false, false, false, true}));
    // The last ring's hand goes and no other comes.
    guide->GoToNextRing();
    EXPECT_EQ(pointed(), (std::vector<bool>{false, false, false, false}));
    // A reset sends the hand back to the first ring.
    guide->WordReset();
    EXPECT_EQ(pointed(), (std::vector<bool>{false, false, true, false}));
}

TEST_F(FTUEGuideTest, ATapInTheSecondClueRoundBeforeItsRingsAreListedIsReportedOnce) {
    StoreRecordAt(N + 1);
    manager->StartTuto(false);
    Frames(2);
    // No ring is listed in the fake round and no time passes before the tap, so the hand has
    // nowhere to go.
    guide->ClueQuestionSetUp();
    guide->GoToNextRing();
    // Counts the events instead of stopping at the first, so a double report fails as well.
    int reported = 0;
    for (const auto& event : services.analytics.customs) {
        reported += event.name == FTUEClue2::QUICK_TAP_EVENT ? 1 : 0;
    }
    EXPECT_EQ(reported, 1);
}

TEST_F(FTUEGuideTest, AnEndScreensButtonIsPointedAtUntilTheHandIsPutAway) {
    StoreRecordAt(N);
    manager->StartTuto(false);
    Frames(2);
    auto& button = navigation->GetMenu(menus::GAMEPLAY_MENU)->AddChild<Button>("Next");
    button.SetSize(400, 120);
    // Placed off centre, so a hand left at the scene's origin would miss it.
    button.SetLocalPosition({120, -700});
    guide->PointHandAt(button);
    Wait(0.5);
    const FTUEHand* hand = nullptr;
    // The overlay can hold several hands, so all its children are searched and a second active one
    // fails the test.
    for (Node* child : overlay->Children()) {
        auto* candidate = dynamic_cast<const FTUEHand*>(child);
        if (candidate != nullptr && candidate->Activated) {
            ASSERT_EQ(hand, nullptr) << "one hand points";
            hand = candidate;
        }
    }
    ASSERT_NE(hand, nullptr);
    const Vec2 spot = button.WorldBounds().Center();
    EXPECT_NEAR(hand->WorldPosition().x, spot.x, 0.5f);
    EXPECT_NEAR(hand->WorldPosition().y, spot.y, 0.5f);
    guide->HideHand();
    EXPECT_FALSE(hand->Activated);
}

struct HighlightCase {
    int step;
    bool played;
};

class FTUESecretHighlightTest : public FTUEGuideTest,
                                public ::testing::WithParamInterface<HighlightCase> {};

TEST_P(FTUESecretHighlightTest, TheSecretBonusStandsOutOnceTheSecretWordIsOffered) {
    StoreRecordAt(GetParam().step);
    manager->StartTuto(false);
    Frames(2);
    // StartTuto takes step 11 back to 10, so the index is set again to test the secret step
    // itself.
    manager->CurrentStepIndex(GetParam().step);
    auto& bonus = navigation->GetMenu(menus::GAMEPLAY_MENU)->AddChild<Button>("BonusSecret");
    bonus.SetColorTarget(nullptr);
    // Runs from white to white, so the button can only darken if the guide gives the tween another
    // colour. The wait below equals its 0.6 seconds, one way of the ping-pong.
    auto& tween = bonus.AddComponent<ColorTween>(Color::White(), Color::White(), 0.6);
    tween.SetStyle(TweenStyle::PingPong);
    guide->SecretWordOffered(bonus);
    Wait(0.6);
    EXPECT_EQ(tween.IsEnabled(), GetParam().played);
    // Compares two truths, so the case that must not play also checks that the colour stayed
    // light.
    EXPECT_EQ(bonus.GetColor().r < 0.5f, GetParam().played) << bonus.GetColor().r;
    if (GetParam().played) {
        // The secret word's panel button gives the button its own colour back.
        manager->Secret().EndPhase15();
        EXPECT_FALSE(tween.IsEnabled());
        EXPECT_EQ(bonus.GetColor(), Color::White());
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, FTUESecretHighlightTest,
                         ::testing::Values(HighlightCase{N + 2, false}, HighlightCase{N + 4, true},
                                           HighlightCase{N + 5, true}),
                         [](const auto& info) { return "Step" + std::to_string(info.param.step); });

TEST(FTUEHandTest, AHandWhoseObjectIsInactiveStaysAsItIs) {
    testing::TestServices services;
    Scene scene{services.gameClock};
    auto& hand = scene.Root().AddChild<FTUEHand>("Hand");
    hand.SetActive(false);
    hand.ActivateHand();
    EXPECT_FALSE(hand.Activated);
    hand.SetActive(true);
    hand.ActivateHand();
    EXPECT_TRUE(hand.Activated);
    hand.SetActive(false);
    // Ignored like the activation above: the flag stays true until the object is active again and
    // the call repeated.
    hand.DisableHand();
    EXPECT_TRUE(hand.Activated);
}

} // namespace
} // namespace tavik
