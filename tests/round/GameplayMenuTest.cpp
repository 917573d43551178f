/*
 * Follows the round screen through single behaviours: revealing rings by button or bonus, the
 * keyboard, leaving, the tutorial, the bonus bar, a fresh start and the report sent to the server.
 * A test usually edits the points pattern in the loader, starts round 1 with a known question,
 * acts on the screen, and reads back its counters, the gauge, the lives or the end screen's
 * parameters. The edits come before the start, since the round is set up from them. Waits of 0.6
 * seconds let a reveal and its penalty finish before the next step.
 */
#include "platform/engine/ScaleTween.h"
#include "round/BonusesManager.h"
#include "round/HintAnimationHandler.h"
#include "services/APIManager.h"
#include "services/GameInfo.h"
#include "shell/GamePlayBonusManager.h"
#include "tests/round/RoundScreenFixture.h"
#include "tests/shell/RecordingTutorialGuide.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace tavik {
namespace {

using testing::RoundTestContent;

// Three syllables make three rings, the number the ring tests count with. The id 1001 is also used
// directly by the tests that look at the played questions.
QuizzQuestion Elephant() {
    return RoundTestContent::Question(1001, "ÉLÉPHANT", {"É", "LÉ", "PHANT"});
}

class GameplayMenuTest : public testing::RoundScreenFixture {
protected:
    // Returns a reference into the loader's own list, so that changing a field changes what the
    // next round is started with.
    QuizzCategory& Pattern(int id) {
        for (QuizzCategory& pattern : LevelsLoader::LD->quizzCategories) {
            if (pattern.id == id) {
                return pattern;
            }
        }
        // GoogleTest reports the exception as a failure of the running test, so a wrong id does
        // not go unnoticed.
        throw std::logic_error("no pattern");
    }
    // Counts over the static ring list of the screen, so it describes the round started last.
    int HiddenRings() const {
        return static_cast<int>(
            std::count_if(GameplayMenu::Rings.begin(), GameplayMenu::Rings.end(),
                          [](const GamePlayRingManager* ring) { return ring->Hidden; }));
    }
    // The button's look and its touch zone are separate switches, and a press needs both. A false
    // result can mean that just one of them is off.
    bool MoreRingEnabled() const {
        return round->MoreRingButton->IsEnabled() && round->MoreRingButton->TouchZoneEnabled();
    }
};

// A row sets the pattern's help limit and the rings shown at the start, then gives the expected
// state of the button after each press. The length of enabledAfter decides how many presses are
// made.
struct MoreRingsCase {
    const char* name;
    int ringHelp;
    int visibleAtStart;
    // The button after each press.
    std::vector<bool> enabledAfter;
    int revealed;
};

void PrintTo(const MoreRingsCase& c, std::ostream* out) {
    *out << c.name;
}

// Has its own suite name and no members; the pattern and ring helpers come from the base.
class MoreRingButton : public GameplayMenuTest,
                       public ::testing::WithParamInterface<MoreRingsCase> {};

TEST_P(MoreRingButton, RevealsHiddenRingsAgainstAPenaltyUntilTheHelpOrTheRingsRunOut) {
    const MoreRingsCase& c = GetParam();
    QuizzCategory& pattern = Pattern(RoundTestContent::POINTS_PATTERN);
    pattern.quizzRingHelp = c.ringHelp;
    pattern.quizzAvailableRingBegin = c.visibleAtStart;
    // Lowers the penalty of round 1 for this test. At the 50 % seen in the other tests, two
    // presses would empty the gauge and end the round before the limits are reached.
    LevelsLoader::CurrentSequence.penaltyList.penaltiesQuizz[1] = 1;
    StartQuizzRound(1, Elephant());
    const int hiddenAtStart = HiddenRings();
    // The start keeps one of ÉLÉPHANT's three rings hidden whatever the pattern shows.
    EXPECT_EQ(hiddenAtStart, 3 - std::min(2, c.visibleAtStart));
    EXPECT_EQ(MoreRingEnabled(), hiddenAtStart > 0);

    for (bool enabled : c.enabledAfter) {
        round->AskForARing();
        Seconds(0.6);
        // Checked after each press, because the button must go off with the press that uses up the
        // helps or the rings, not with a later one.
        EXPECT_EQ(MoreRingEnabled(), enabled);
    }
    EXPECT_EQ(hiddenAtStart - HiddenRings(), c.revealed);
    EXPECT_EQ(round->nbRingsAsked, c.revealed);
    EXPECT_EQ(round->NbHelpUsedDuringGameplay, c.revealed);
    // Each reveal costs 10 % of the round's 100 points.
    EXPECT_EQ(round->RewardsManager->currentPoints, 100 - 10 * c.revealed);
    EXPECT_TRUE(round->IsPlaying());
}

// With two helps and two hidden rings the first press leaves one of each, so the button stays on,
// and the second takes both. With three helps but one hidden ring, a single press switches it off
// although two helps remain.
INSTANTIATE_TEST_SUITE_P(
    Cases, MoreRingButton,
    ::testing::Values(MoreRingsCase{"HelpRunsOutFirst", 1, 1, {false}, 1},
                      MoreRingsCase{"TwoHelpsForTwoHiddenRings", 2, 1, {true, false}, 2},
                      MoreRingsCase{"HiddenRingsRunOutFirst", 3, 2, {false}, 1},
                      MoreRingsCase{"EveryRingAskedStillHidesOne", 2, 3, {false}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// One ring is shown and two are hidden. The button's only help takes the first of them and the
// bonus takes the second.
TEST_F(GameplayMenuTest, TheRingBonusRevealsPastTheButtonsLimitWithoutPenalty) {
    QuizzCategory& pattern = Pattern(RoundTestContent::POINTS_PATTERN);
    pattern.quizzRingHelp = 1;
    pattern.quizzAvailableRingBegin = 1;
    StartQuizzRound(1, Elephant());
    round->AskForARing();
    Seconds(0.6);
    ASSERT_FALSE(MoreRingEnabled());
    // Read after the button's own penalty, so that the comparison below isolates the cost of the
    // bonus.
    const int points = round->RewardsManager->currentPoints;

    EXPECT_TRUE(round->AskForARingBonus());
    Seconds(0.6);
    EXPECT_EQ(HiddenRings(), 0);
    EXPECT_EQ(round->RewardsManager->currentPoints, points);
    // Both counters follow the button alone: the bonus revealed a ring and neither has moved.
    EXPECT_EQ(round->nbRingsAsked, 1);
    EXPECT_EQ(round->NbHelpUsedDuringGameplay, 1);
    // No hidden ring is left, and the call reports that by returning false.
    EXPECT_FALSE(round->AskForARingBonus());
}

TEST_F(GameplayMenuTest, TheButtonStaysOnAfterTheBonusTakesTheLastRingUntilPressedOnceMore) {
    QuizzCategory& pattern = Pattern(RoundTestContent::POINTS_PATTERN);
    pattern.quizzRingHelp = 2;
    pattern.quizzAvailableRingBegin = 2;
    StartQuizzRound(1, Elephant());
    ASSERT_EQ(HiddenRings(), 1);
    EXPECT_TRUE(round->AskForARingBonus());
    // The bonus reveals the last ring without updating the button, which finds out at its next
    // press. That press switches it off, counts no ring and costs no points.
    EXPECT_TRUE(MoreRingEnabled());
    round->AskForARing();
    Seconds(0.6);
    EXPECT_FALSE(MoreRingEnabled());
    EXPECT_EQ(round->nbRingsAsked, 0);
    EXPECT_EQ(round->RewardsManager->currentPoints, 100);
}

TEST_F(GameplayMenuTest, TheRingBonusIsSwitchedOffAfterThePatternsNumberOfUses) {
    QuizzCategory& pattern = Pattern(RoundTestContent::POINTS_PATTERN);
    // Hides all three rings, as 3 - min(2, 0) is 3. One is still hidden after two uses, so the
    // button goes off because of the limit and not for want of rings.
    pattern.quizzAvailableRingBegin = 0;
    pattern.quizzBonusRingAddNumber = 2;
    StartQuizzRound(1, Elephant());
    GamePlayBonusManager* ringButton = round->bonuses[0];
    // Makes sure the first button is the ring bonus, as the rest of the test relies on that
    // position.
    ASSERT_EQ(LevelsLoader::LD->FindBonus(ringButton->myBonus.id)->name, "BonusRing");
    EXPECT_TRUE(round->AskForARingBonus());
    EXPECT_TRUE(ringButton->IsBonusEnabled());
    EXPECT_TRUE(round->AskForARingBonus());
    EXPECT_FALSE(ringButton->IsBonusEnabled());
}

TEST_F(GameplayMenuTest, TheKeyboardOpensOverTheShrunkLayoutAndCloses) {
    StartQuizzRound(1, Elephant());
    Button& answer = *round->answerQuizzButton;
    auto* caption = answer.FindAs<Label>("Label");
    const float keyboardTopClosed = round->KeyboardPanel->WorldBounds().MaxY();
    const float screenBottom = round->WorldBounds().MinY();
    // World coordinates grow upwards, so a keyboard whose top lies at the screen's lower edge is
    // wholly out of view.
    EXPECT_NEAR(keyboardTopClosed, screenBottom, 1);
    EXPECT_EQ(caption->Text(), GameplayMenu::ANSWER_LABEL_CLOSED);

    Tap(answer);
    Seconds(0.5);
    EXPECT_TRUE(round->isOpen);
    EXPECT_EQ(caption->Text(), GameplayMenu::ANSWER_LABEL_OPEN);
    // The rows made room for the keyboard: it fills the bottom share of the screen.
    const float share = round->percentShrinkForKeyboard / 100;
    // The screen is 1920 units high here. A shrink of 40 %, for example, would put the keyboard's
    // top 768 units above the lower edge.
    EXPECT_NEAR(round->KeyboardPanel->WorldBounds().MaxY(), screenBottom + 1920 * share, 2);
    EXPECT_NEAR(round->KeyboardPanel->WorldBounds().MinY(), screenBottom, 2);
    const float scale = round->ParentRings->Parent()->LocalScale().x;
    EXPECT_LT(scale, 1);
    // The rings may shrink less than the rows do, but not to a smaller scale than the keyboard's
    // own share.
    EXPECT_GE(scale, share);
    // The answer button stays in view above the keyboard.
    EXPECT_GT(answer.WorldBounds().MinY(), round->KeyboardPanel->WorldBounds().MaxY());

    Tap(answer);
    Seconds(0.5);
    EXPECT_FALSE(round->isOpen);
    EXPECT_EQ(caption->Text(), GameplayMenu::ANSWER_LABEL_CLOSED);
    EXPECT_NEAR(round->KeyboardPanel->WorldBounds().MaxY(), screenBottom, 1);
    // The scale must come back to 1, or the rings would be smaller each time the keyboard had been
    // used.
    EXPECT_FLOAT_EQ(round->ParentRings->Parent()->LocalScale().x, 1);
}

TEST_F(GameplayMenuTest, ASubmitWhileTheKeyboardIsClosedJudgesNothing) {
    StartQuizzRound(1, Elephant());
    Tap(*round->answerQuizzButton);
    Type("ÉLÉ");
    Tap(*round->answerQuizzButton);
    // Calls the submit directly with the right answer, so an ended round could only mean that the
    // closed keyboard was ignored.
    VirtualKeyBoardManager::SubmitKeyboardValue("ÉLÉPHANT");
    Frames(1);
    EXPECT_TRUE(round->IsPlaying());
    // Opening again starts from an empty text.
    Tap(*round->answerQuizzButton);
    EXPECT_EQ(VirtualKeyBoardManager::instance->currentPlayerAnswer(), "");
}

// The text arrives in lower case and the proposal must be in upper case, accents included.
// Backspace removes the wrong "x" before "t" is added, and each input gets a frame of its own.
TEST_F(GameplayMenuTest, APhysicalKeyboardAnswersThroughTheOpenKeyboard) {
    StartQuizzRound(1, Elephant());
    Tap(*round->answerQuizzButton);
    scene.TextInput("éléphanx");
    Frames(1);
    scene.KeyDown(Key::Backspace);
    Frames(1);
    scene.TextInput("t");
    Frames(1);
    scene.KeyDown(Key::Enter);
    Frames(1);
    EXPECT_TRUE(round->HasEnded());
    EXPECT_EQ(round->proposedAnswer, "ÉLÉPHANT");
    EXPECT_EQ(Level().quizzListUnlocked[1], RoundState::DONE);
}

TEST_F(GameplayMenuTest, APenaltyEndingAfterTheAnswerDoesNotEndTheRoundAgain) {
    QuizzCategory& pattern = Pattern(RoundTestContent::POINTS_PATTERN);
    // Leaves two rings hidden, one for each of the two presses.
    pattern.quizzAvailableRingBegin = 1;
    StartQuizzRound(1, Elephant());
    const int lives = Lives();
    round->AskForARing();
    Seconds(0.6);
    // The second 50 % penalty would empty the gauge when its animation ends.
    round->AskForARing();
    // Two frames start the second penalty without finishing it, so the answer is judged while it
    // still runs. The second of waiting further down then lets it end on a round that is already
    // won.
    Frames(2);
    Answer("ÉLÉPHANT");
    Seconds(1);
    EXPECT_EQ(Level().quizzListUnlocked[1], RoundState::DONE);
    EXPECT_EQ(Lives(), lives);
    EXPECT_EQ(GetParameter<bool>(Screen(menus::MQ_END_MENU).received, params::HAS_WIN), true);
}

TEST_F(GameplayMenuTest, LeavingTheAppCostsNothingDuringAVideoOrOnAnotherScreen) {
    StartQuizzRound(1, Elephant());
    const int lives = Lives();
    // Marks the coming pause as caused by a video. The pause uses the mark up, as the check below
    // shows, so it excuses one departure and not the following ones.
    GameInfo::adFromGameplay = true;
    scene.NotifyPause(true);
    Frames(1);
    EXPECT_TRUE(round->IsPlaying());
    EXPECT_FALSE(GameInfo::adFromGameplay);
    EXPECT_EQ(Lives(), lives);

    Tap(*round->closeMenuButton);
    Seconds(1);
    ASSERT_EQ(navigation.CurrentMenuName(), menus::MQ_END_MENU);
    EXPECT_EQ(Lives(), lives - 1);
    // The life already lost was the price of quitting. This pause comes on the end screen, where
    // no question is being played, and must not take another.
    scene.NotifyPause(true);
    Frames(1);
    EXPECT_EQ(Lives(), lives - 1);
}

TEST_F(GameplayMenuTest, TheCloseButtonIsHiddenAndQuittingIgnoredDuringTheTutorial) {
    // Set before the start, as the round decides on the close button while it is being set up.
    services.store.SetInt(prefs::HAS_ENDED_TUTO, 0);
    StartQuizzRound(1, Elephant());
    EXPECT_FALSE(round->closeMenuButton->ActiveSelf());
    const int lives = Lives();
    // Called directly because the hidden button cannot be tapped. The pause after it tries the
    // other way out.
    round->QuitGame();
    scene.NotifyPause(true);
    Frames(1);
    EXPECT_TRUE(round->IsPlaying());
    EXPECT_EQ(Lives(), lives);
}

TEST_F(GameplayMenuTest, ARefusedAnswerAtTheFirstTutorialStepLeavesTheQuestionToPlay) {
    services.store.SetInt(prefs::HAS_ENDED_TUTO, 0);
    // Together with the key above this describes a player who finished the tutorial once and is
    // replaying it, which is why the points are 0.
    services.store.SetInt(prefs::HAS_ENDED_TUTO_ONCE, 1);
    // Not used again by name: it only has to exist while the round runs.
    RecordingTutorialGuide guide;
    StartQuizzRound(1, Elephant());
    Answer("GIRAFE");
    // Outside the tutorial a refused answer uses the question up; here it must stay available.
    EXPECT_FALSE(QuestionDone(1001));
    const OptionalParameters& table = Screen(menus::MQ_END_MENU).received;
    // Replaying the tutorial earns no points.
    EXPECT_EQ(GetParameter<int>(table, params::POINTS), 0);
    EXPECT_EQ(GetParameter<std::string>(table, params::OVERLAY_NAME), "FTUEStepGlobalScoreBar");
}

TEST_F(GameplayMenuTest, WithoutAQuestionTheRoundSaysSoAndLeavingIsFree) {
    // The only question in the bank is already marked as played, so the round has nothing to pick.
    LevelsLoader::ProgressionSave()->questionsHistory = {{1001, true}};
    LevelsLoader::LD->database.quizzQuestions = {Elephant()};
    // Built from the loader's own pattern, which outlives the round, and not from a local copy.
    LevelsLoader::CurrentRoundPattern =
        CurrentRoundPattern(Pattern(RoundTestContent::POINTS_PATTERN));
    LevelsLoader::CurrentRoundIndex = 1;
    // Every question of the bank has been played.
    const int lives = Lives();
    // Goes through navigation because StartQuizzRound would supply a question itself.
    navigation.GoToNextMenu(menus::GAMEPLAY_MENU, Side::TOP, std::nullopt);
    // Waits past the delayed start of the round, where the missing question is noticed and logged.
    Seconds(1.1);
    EXPECT_FALSE(round->HasQuestion());
    EXPECT_EQ(round->questionLabel->Text(), GameplayMenu::NO_QUESTION_TEXT);
    EXPECT_FALSE(round->answerQuizzButton->ActiveSelf());
    EXPECT_TRUE(GameplayMenu::Rings.empty());
    const auto errors = logs.Texts(LogLevel::Error);
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& line) {
        return line.starts_with("GameplayMenu.WaitBeforeStartingGamePlay 3: MissingObjectError");
    }));

    Tap(*round->closeMenuButton);
    Seconds(1);
    // Without a question there is no result to show, so closing leads to the level choice and not
    // to the end screen. The round's state is left unchanged.
    EXPECT_EQ(navigation.CurrentMenuName(), menus::CHOSE_LEVEL_MENU);
    EXPECT_EQ(Lives(), lives);
    EXPECT_EQ(Level().quizzListUnlocked[1], RoundState::NOT_AVAILABLE);
}

// The expected sprites are in the order of the screen's buttons, so a row checks their order as
// well as their presence.
struct BonusBarCase {
    const char* name;
    std::vector<int> bonusTypes;
    std::vector<std::string> shownSprites;
    bool barShown;
};

void PrintTo(const BonusBarCase& c, std::ostream* out) {
    *out << c.name;
}

class BonusBar : public GameplayMenuTest, public ::testing::WithParamInterface<BonusBarCase> {};

TEST_P(BonusBar, ShowsTheButtonsOfThePatternsBonuses) {
    const BonusBarCase& c = GetParam();
    GameInfo info;
    // The names are filled in before the start, as the buttons' sprites are named after them. The
    // pattern's types are ids and not positions in this list: type 4 shows BonusClue, the third
    // entry.
    info.bonusName = {{"BonusRing", "BonusRing", "Anneau"},
                      {"BonusTime", "BonusTime", "Temps"},
                      {"BonusClue", "BonusClue", "Indice"},
                      {"BonusLetter", "BonusLetter", "Lettre"}};
    Pattern(RoundTestContent::POINTS_PATTERN).roundBonusesType = c.bonusTypes;
    StartQuizzRound(1, Elephant());
    std::vector<std::string> shown;
    for (GamePlayBonusManager* bonus : round->bonuses) {
        if (bonus->Owner().ActiveSelf()) {
            shown.push_back(bonus->BonusSprite->SpriteName());
            // Looked at only for active buttons, so that a button shown but switched off fails the
            // row.
            EXPECT_TRUE(bonus->IsBonusEnabled());
        }
    }
    EXPECT_EQ(shown, c.shownSprites);
    // The bar is found two levels above its counter, so moving the label in the layout breaks this
    // check.
    const Node* bar = round->bonusesCount->Parent()->Parent();
    EXPECT_EQ(bar->ActiveSelf(), c.barShown);
    // The count is written even when the bar itself is hidden.
    EXPECT_EQ(round->bonusesCount->Text(), "20");
}

INSTANTIATE_TEST_SUITE_P(Cases, BonusBar,
                         ::testing::Values(BonusBarCase{"Three",
                                                        {0, 4, 3},
                                                        {"BonusRing_light", "BonusClue_light",
                                                         "BonusLetter_light"},
                                                        true},
                                           BonusBarCase{"One", {1}, {"BonusTime_light"}, true},
                                           BonusBarCase{"None", {}, {}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameplayMenuTest, TheClueBonusOpensTheHintBannerOncePerRound) {
    StartQuizzRound(1, Elephant());
    EXPECT_TRUE(round->DisplayClue());
    Seconds(1);
    EXPECT_EQ(round->hintAnimationHandler->hintLabel->Text(), "Un indice de plus.");
    // The second call in the same round must return false, by which the caller can tell that no
    // clue was given.
    EXPECT_FALSE(round->DisplayClue());
}

// The first round changes as much as it can: it asks for a ring, shows the clue and opens the
// keyboard to answer. The screen must come back without any of that.
TEST_F(GameplayMenuTest, ANewRoundStartsFresh) {
    StartQuizzRound(1, Elephant());
    round->AskForARing();
    round->DisplayClue();
    Answer("ÉLÉPHANT");
    Seconds(1);
    ASSERT_EQ(navigation.CurrentMenuName(), menus::MQ_END_MENU);

    navigation.GoToNextMenu(menus::GAMEPLAY_MENU, Side::TOP, std::nullopt);
    // One frame is enough for the screen to reset but not for a round to begin, so the checks
    // below see the state in between.
    Frames(1);
    EXPECT_FALSE(round->IsPlaying());
    EXPECT_FALSE(round->HasEnded());
    EXPECT_EQ(round->nbRingsAsked, 0);
    EXPECT_EQ(round->NbHelpUsedDuringGameplay, 0);
    EXPECT_FALSE(round->clueDisplayed);
    EXPECT_FALSE(round->isOpen);
    EXPECT_EQ(round->RewardsManager->currentPoints, 100);
    EXPECT_TRUE(GameplayMenu::Rings.empty());
    StartQuizzRound(1, RoundTestContent::Question(1002, "CHÂTEAU", {"CHÂ", "TEAU"}));
    EXPECT_TRUE(round->IsPlaying());
    // Two syllables instead of three: rings left over from the first question would change this
    // count.
    EXPECT_EQ(GameplayMenu::Rings.size(), 2u);
}

// The value of the last "end_game" report sent to the server.
nlohmann::json LastEndGameValue(const testing::FakeHttpClient& http) {
    // Walks the requests from the newest back, so an earlier round's report is not returned.
    for (auto sent = http.sent.rbegin(); sent != http.sent.rend(); ++sent) {
        const HttpFields& form = sent->request.form;
        // Event and value are two fields of the same form, so the event is matched first and the
        // value is then taken from that form.
        const auto event = std::find(form.begin(), form.end(),
                                     std::pair<std::string, std::string>{"event", "end_game"});
        if (event == form.end()) {
            continue;
        }
        for (const auto& [key, value] : form) {
            if (key == "value") {
                return nlohmann::json::parse(value);
            }
        }
    }
    // An empty JSON value is null, which the callers catch with is_object before they read fields.
    return {};
}

TEST_F(GameplayMenuTest, TheEndReportCarriesTheGaugeBelowZeroAndTheHelpsUsed) {
    // Created before the round ends, so that its report goes out through the test's HTTP client,
    // where LastEndGameValue looks for it.
    APIManager api("https://game.example/api.php");
    QuizzCategory& pattern = Pattern(RoundTestContent::POINTS_PATTERN);
    // Three helps and three hidden rings of the four allow the three presses, so the gauge is what
    // ends the round.
    pattern.quizzRingHelp = 3;
    pattern.quizzAvailableRingBegin = 1;
    LevelsLoader::CurrentSequence.pointsList.quizzPoints[1] = 9;
    StartQuizzRound(1, RoundTestContent::Question(1003, "COQUELICOT", {"CO", "QUE", "LI", "COT"}));
    // 50 % of 9 points, rounded to even: 4 each time, so 9, 5, 1, then -3.
    for (int i = 0; i < 3; ++i) {
        Tap(*round->MoreRingButton);
        Seconds(0.6);
    }
    ASSERT_TRUE(round->HasEnded());
    const nlohmann::json value = LastEndGameValue(services.http);
    ASSERT_TRUE(value.is_object());
    EXPECT_EQ(value["win"], 0);
    // The gauge is not clamped in the report: -3 of 9 points is -33.3 %, sent as -33.
    EXPECT_EQ(value["points_pourcent"], -33);
    EXPECT_EQ(value["nb_use_help"], 3);
    EXPECT_EQ(value["proposition"], "");
}

TEST_F(GameplayMenuTest, TheEndReportCarriesTheProposedAnswer) {
    APIManager api("https://game.example/api.php");
    StartQuizzRound(1, Elephant());
    Answer("ÉLÉPHANR");
    const nlohmann::json value = LastEndGameValue(services.http);
    ASSERT_TRUE(value.is_object());
    EXPECT_EQ(value["win"], 1);
    EXPECT_EQ(value["points_pourcent"], 100);
    // The report carries the text as typed, with its wrong last letter, although the round was won
    // by tolerance.
    EXPECT_EQ(value["proposition"], "ÉLÉPHANR");
}

} // namespace
} // namespace tavik
