/*
 * Drives the clue end screen through a ClueEndScene and checks what the player then sees, holds
 * and is sent to. A case first writes the level's clue states, the order of the found clues and,
 * where points matter, the reward gauge; then it ends a round with Win or Lose, or comes in with
 * OpenFromLevels, and reads the result. That order is needed because the screen works out its
 * words, label, gift and alerts from the stored state as it opens. Levels, gauge and reward sit
 * behind static classes, so each test builds its own scene before touching them.
 */
#include "outcomes/MIEndMenu.h"

#include "platform/engine/ColorTween.h"
#include "shell/GamePlayBonusManager.h"
#include "tests/outcomes/ClueEndScene.h"
#include "tests/outcomes/EffectBetween.h"
#include "tests/shell/FeedbackOverCaptions.h"
#include "tests/shell/RecordingTutorialGuide.h"

#include <set>

#include <gtest/gtest.h>

namespace tavik::testing {
namespace {

using S = RoundState;

TEST(MIEndMenuTest, TheWordListShowsTheWordsInTheOrderFoundAndTheSlotsStillToFind) {
    ClueEndScene game;
    // States go by the clue's place in the level, while the second list holds clue ids in the
    // order found. Here 102 was found before 100, so slot 0 reads BLEU and slot 1 ROUGE.
    game.Found({S::DONE, S::LOCK, S::DONE}, {102, 100});
    game.Win(2, 150);
    EXPECT_EQ(game.Word(0).Text(), "BLEU");
    EXPECT_EQ(game.Word(1).Text(), "ROUGE");
    // An empty slot is numbered by its own place in the list, not by the clue that is missing: the
    // second clue is the locked one, yet slot 2 reads 3.
    EXPECT_EQ(game.Word(2).Text(), "3[sup]e[/sup] INDICE");
    EXPECT_FLOAT_EQ(game.Word(1).Alpha(), 1);
    EXPECT_FLOAT_EQ(game.Word(2).Alpha(), 0.5f);
    EXPECT_EQ(game.clueEnd->wordsDiscovered, 2);

    // The third word, found after the two others, comes last.
    game.Found({S::DONE, S::DONE, S::DONE}, {102, 100, 101});
    // The same screen opens a second time, so slot 2 also has to lose the half alpha left by the
    // first visit.
    game.Win(1, 150);
    EXPECT_EQ(game.Word(0).Text(), "BLEU");
    EXPECT_EQ(game.Word(1).Text(), "ROUGE");
    EXPECT_EQ(game.Word(2).Text(), "VERT");
    EXPECT_FLOAT_EQ(game.Word(2).Alpha(), 1);
    EXPECT_EQ(game.clueEnd->wordsDiscovered, 3);
}

// The slot's rectangle on screen, as (left, bottom, right, top).
std::array<float, 4> Bounds(const Widget& widget) {
    // Starts inside out, so that the first corner replaces all four sides. A widget without
    // corners would keep this inverted box.
    std::array<float, 4> box{1e9f, 1e9f, -1e9f, -1e9f};
    // Taking the extremes over the corners needs no assumption about their order, so a turned or
    // mirrored widget still gives left below right.
    for (const Vec2& corner : widget.WorldCorners()) {
        box = {std::min(box[0], corner.x), std::min(box[1], corner.y), std::max(box[2], corner.x),
               std::max(box[3], corner.y)};
    }
    return box;
}

// Clues are added to the level's bank until the wanted count is reached, then the rectangles of
// the slots are compared with the card and with one another.
TEST(MIEndMenuTest, EverySlotOfALongWordListStaysOnTheCardWithoutOverlapping) {
    for (std::size_t clues : {4u, 6u, 10u}) {
        ClueEndScene game;
        std::vector<ClueQuestion>& bank = LevelsLoader::LD->database.clueQuestions;
        for (std::size_t k = 3; k < clues; ++k) {
            // A copy, not a reference: push_back may move the bank's elements and leave a
            // reference to bank[0] dangling.
            ClueQuestion extra = bank[0];
            extra.id = 100 + static_cast<int>(k);
            // Thirteen letters, so the card's width is tried with a long word and not just with
            // short ones.
            extra.roundAnswer = "CORRESPONDANT";
            bank.push_back(extra);
        }
        std::vector<int> found;
        // Leaves out the last clue. With 4 clues, ids 100 to 102 fill slots 0 to 2 and slot 3
        // stays a numbered placeholder.
        for (std::size_t k = 0; k < clues - 1; ++k) {
            found.push_back(100 + static_cast<int>(k));
        }
        // The states call every clue DONE although the last id is absent from found. The slot
        // texts and wordsDiscovered checked below therefore come from the found order, not from
        // the states.
        game.Found(std::vector<RoundState>(clues, S::DONE), found);
        game.Win(0, 150);
        const auto card = Bounds(*game.clueEnd->FindAs<Widget>("WinObject/MiddlePanel/Background"));
        for (std::size_t k = 0; k < clues; ++k) {
            const Label& word = game.Word(static_cast<int>(k));
            // Stops the test here, since the rectangle of a hidden slot would say nothing about
            // the layout.
            ASSERT_TRUE(word.ActiveSelf()) << clues << " clues, slot " << k;
            const auto box = Bounds(word);
            EXPECT_TRUE(box[0] >= card[0] && box[1] >= card[1] && box[2] <= card[2] &&
                        box[3] <= card[3])
                << clues << " clues, slot " << k << " leaves the card";
            // Comparing with earlier slots is enough: each pair comes up once, when the later slot
            // is reached.
            for (std::size_t j = 0; j < k; ++j) {
                const auto other = Bounds(game.Word(static_cast<int>(j)));
                // Two boxes are apart as soon as one ends before the other begins on either axis.
                // Shared edges are allowed by the <=.
                EXPECT_TRUE(box[2] <= other[0] || other[2] <= box[0] || box[3] <= other[1] ||
                            other[3] <= box[1])
                    << clues << " clues: slots " << j << " and " << k << " overlap";
            }
        }
        EXPECT_EQ(game.Word(static_cast<int>(clues) - 1).Text(),
                  std::to_string(clues) + "[sup]e[/sup] INDICE");
        EXPECT_EQ(game.clueEnd->wordsDiscovered, static_cast<int>(clues) - 1);
    }
}

// One opening of the screen: the clues found so far, the way in, and whether the next level has to
// open.
struct UnlockCase {
    const char* name;
    std::vector<RoundState> states;
    std::vector<int> found;
    // Counted from 0, whereas the message shown to the player counts from 1.
    int level;
    bool fromLevels;
    bool shownBefore;
    bool unlocks;
};

class UnlockTest : public ::testing::TestWithParam<UnlockCase> {};

// Unlocking takes four things together: exactly two clues found, a round just ended, the message
// not yet told, and a level that comes next. The alert, the lock and the stored flag have to
// agree.
TEST_P(UnlockTest, TheNextLevelOpensOnceAtTheSecondClueFoundAfterARound) {
    const UnlockCase& c = GetParam();
    ClueEndScene game;
    // Win and OpenFromLevels take no level, so the one under test has to be made current before
    // either is called.
    LevelsLoader::CurrentSequence = LevelsLoader::LD->sequences[static_cast<std::size_t>(c.level)];
    game.Level(c.level).secretWordId = 7;
    game.Level(c.level).clueListUnlocked = c.states;
    game.Level(c.level).clueFoundOrder = c.found;
    game.Level(c.level).messageShown = c.shownBefore;
    if (c.fromLevels) {
        game.OpenFromLevels();
    } else {
        game.Win(1, 150);
    }
    // Lets two frames run so that work put off until after the opening has been done when the lock
    // and the alert are read.
    game.Frames(2);
    // The size test comes first, so that for the last level no record beyond the end is asked for
    // and the answer is simply false.
    const bool nextOpen = c.level + 1 < static_cast<int>(LevelsLoader::LD->sequences.size()) &&
                          !game.Level(c.level + 1).isLocked;
    EXPECT_EQ(nextOpen, c.unlocks);
    EXPECT_EQ(game.ShinyShown(), c.unlocks);
    if (c.unlocks) {
        // The next level's number as the player reads it: level 0 is the first, so its message
        // announces 0 + 2, Niveau 2.
        EXPECT_EQ(game.ShinyText(),
                  "Niveau " + std::to_string(c.level + 2) + " débloqué !\nBravo !");
    }
    // The flag is set together with the unlock, and a flag that was already set stays set. A round
    // that unlocks nothing must not set it, or the message would be lost when it is due.
    EXPECT_EQ(game.Level(c.level).messageShown, c.unlocks || c.shownBefore);
}

// The first row meets every condition. Each of the others fails just one: too few clues, too many,
// already told, no round played, no level after.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnlockTest,
    ::testing::Values(
        UnlockCase{"SecondClue", {S::DONE, S::DONE, S::LOCK}, {100, 101}, 0, false, false, true},
        UnlockCase{"FirstClue", {S::DONE, S::PLAY, S::LOCK}, {100}, 0, false, false, false},
        UnlockCase{
            "ThirdClue", {S::DONE, S::DONE, S::DONE}, {100, 101, 102}, 0, false, false, false},
        UnlockCase{"AlreadyTold", {S::DONE, S::DONE, S::LOCK}, {100, 101}, 0, false, true, false},
        UnlockCase{"FromLevelList", {S::DONE, S::DONE, S::LOCK}, {100, 101}, 0, true, false, false},
        UnlockCase{"LastLevel", {S::DONE, S::DONE, S::LOCK}, {100, 101}, 1, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// One row for the next button: the clues' states, how the screen is reached, and the label and key
// icon that follow.
struct NextCase {
    const char* name;
    std::vector<RoundState> states;
    std::vector<int> found;
    int index;
    bool win;
    bool fromLevels;
    const char* label;
    // The icon goes with the price: it is expected where the clue that comes next is still locked.
    bool keyShown;
};

class NextButtonTest : public ::testing::TestWithParam<NextCase> {};

TEST_P(NextButtonTest, TheNextButtonSaysWhereItLeads) {
    const NextCase& c = GetParam();
    ClueEndScene game;
    game.Found(c.states, c.found);
    // A gauge far from its level's end: no gift on the way.
    game.world.gauge.rewardGaugeData = {0, 0, 304, 0};
    // Must be saved before the round ends. From 0 points, a win of 10 stays well short of 304, so
    // the gift label cannot take the place of the one under test.
    RewardGaugeManager::SaveDatas();
    // Checked before win, so in the FromLevelList row no round is ended even though its win field
    // is true.
    if (c.fromLevels) {
        game.OpenFromLevels();
    } else if (c.win) {
        game.Win(c.index, 10);
    } else {
        game.Lose(c.index);
    }
    game.Settle();
    EXPECT_EQ(game.clueEnd->NextButtonLabel(), c.label);
    EXPECT_EQ(game.clueEnd->KeyNextButton->ActiveSelf(), c.keyShown);
}

// After a win the state of the following clue decides: LOCK asks for a key, PLAY does not, and
// none left leads back to the levels. A loss offers the same clue again. Coming from the level
// list leads back there even though a locked clue remains.
INSTANTIATE_TEST_SUITE_P(
    Rows, NextButtonTest,
    ::testing::Values(
        NextCase{"NextClueLocked",
                 {S::DONE, S::LOCK, S::LOCK},
                 {100},
                 0,
                 true,
                 false,
                 MIEndMenu::NEXT_CLUE_WITH_KEY,
                 true},
        NextCase{"NextClueOpen",
                 {S::DONE, S::PLAY, S::LOCK},
                 {100},
                 0,
                 true,
                 false,
                 MIEndMenu::NEXT_CLUE,
                 false},
        NextCase{"NoClueLeft",
                 {S::DONE, S::DONE, S::DONE},
                 {100, 101, 102},
                 2,
                 true,
                 false,
                 MIEndMenu::BACK_TO_LEVELS,
                 false},
        NextCase{
            "Lost", {S::DONE, S::PLAY, S::LOCK}, {100}, 1, false, false, MIEndMenu::REPLAY, false},
        NextCase{"FromLevelList",
                 {S::DONE, S::DONE, S::LOCK},
                 {100, 101},
                 1,
                 true,
                 true,
                 MIEndMenu::BACK_TO_LEVELS,
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MIEndMenuTest, TheGaugeCrossingALevelOffersTheGiftWithTheNextClue) {
    ClueEndScene game(12, 5);
    game.Found({S::DONE, S::LOCK, S::LOCK}, {100});
    // 300 points plus the 150 of this win pass the 304 mark, so the gift takes the button over
    // from the next clue.
    game.world.gauge.rewardGaugeData = {300, 0, 304, 0};
    RewardGaugeManager::SaveDatas();
    game.Win(0, 150);
    game.Settle();
    EXPECT_EQ(game.clueEnd->NextButtonLabel(), MIEndMenu::OPEN_GIFT);
    // The table also tells the gift screen where play goes on afterwards: clue 1, the one after
    // the round just won, with END false because clues are left.
    const OptionalParameters gift = game.clueEnd->LastGiftTable();
    EXPECT_EQ(GetParameter<int>(gift, params::INDEX), 1);
    EXPECT_EQ(GetParameter<RoundType>(gift, params::ROUND_TYPE), RoundType::CLUE);
    EXPECT_EQ(GetParameter<bool>(gift, params::END), false);
    // Drawn and granted as the button was built: with 12 keys and 5 lives, a bonus.
    EXPECT_EQ(GetParameter<std::string>(gift, params::CADEAU_NAME), "Bonus");
    game.TapNext();
    game.Wait(0.5);
    // Clue rounds have a gift screen of their own; the quiz end leads to CADEAU_WIN_MENU instead.
    EXPECT_EQ(game.Screen(), menus::CADEAU_WIN_MENU_INDICE);
}

// Three scenes in separate blocks, so that each is destroyed before the next one sets up the
// shared static state.
TEST(MIEndMenuTest, TheNextClueIsPaidWithAKeyUnlessItIsOpenAndRefusedWithout) {
    {
        ClueEndScene game(2, 5);
        game.Found({S::DONE, S::LOCK, S::LOCK}, {100});
        game.Win(0, 10);
        game.Settle();
        // Read after the win has settled, so the difference measures the price of the tap and not
        // something the round itself gave.
        const int keys = game.world.Keys();
        game.TapNext();
        game.Frames(2);
        EXPECT_EQ(game.world.Keys(), keys - 1);
        // Paying turns the clue from LOCK to PLAY. That state is what makes a later replay free,
        // as the next block checks.
        EXPECT_EQ(game.Level().clueListUnlocked[1], S::PLAY);
        EXPECT_EQ(game.Screen(), menus::RULES_MENU);
        EXPECT_EQ(GetParameter<int>(game.Received(), params::INDEX), 1);
        EXPECT_EQ(GetParameter<RoundType>(game.Received(), params::ROUND_TYPE), RoundType::CLUE);
    }
    {
        // A lost round replayed: still open, so no key.
        ClueEndScene game(2, 4);
        game.Found({S::DONE, S::PLAY, S::LOCK}, {100});
        game.Lose(1);
        game.Settle();
        game.TapNext();
        game.Frames(2);
        EXPECT_EQ(game.world.Keys(), 2);
        EXPECT_EQ(game.Screen(), menus::RULES_MENU);
        // A replay hands on the index of the lost round, 1, and does not move to the clue after
        // it.
        EXPECT_EQ(GetParameter<int>(game.Received(), params::INDEX), 1);
    }
    {
        ClueEndScene game(0, 5);
        game.Found({S::DONE, S::LOCK, S::LOCK}, {100});
        game.Win(0, 10);
        game.Settle();
        game.TapNext();
        game.Frames(2);
        EXPECT_TRUE(game.ShortageShown());
        EXPECT_EQ(game.ShortageText(), MIEndMenu::NO_KEY_CLUE);
        // A refusal has to leave everything as it was: the clue stays locked and the player stays
        // on this screen.
        EXPECT_EQ(game.Level().clueListUnlocked[1], S::LOCK);
        EXPECT_EQ(game.Screen(), menus::MI_END_MENU);
    }
}

TEST(MIEndMenuTest, TheClueRoundsPromisedRewardIsGrantedOnAWin) {
    ClueEndScene game(2, 5);
    game.Found({S::DONE, S::LOCK, S::LOCK}, {100});
    // Has to be set before Win, because the grant happens while the screen opens: 2 keys held and
    // 2 won make 4 without any tap.
    RewardManager::CurrentReward(Reward{0, "2key", 0, 0, 80, 0});
    game.Win(0, 10);
    EXPECT_EQ(game.world.Keys(), 4);
    EXPECT_TRUE(game.clueEnd->FindAs<Widget>("WinObject/TopContainer/Prize")->ActiveSelf());
    EXPECT_EQ(game.clueEnd->FindAs<Label>("WinObject/TopContainer/Prize/PrizeCount")->Text(), "+2");
}

TEST(MIEndMenuTest, EveryWinEffectFliesOverTheTipsButBehindTheTitleAndTheWordList) {
    ClueEndScene game(2, 5);
    game.Found({S::DONE, S::LOCK, S::LOCK}, {100});
    game.Win(0, 10);
    const std::vector<std::string> overTheEffect = {
        "WinObject/TopContainer/WinTitle", "WinObject/TopContainer/Prize/PrizeCount",
        "WinObject/MiddlePanel/Background/WordListTitle", "WinObject/MiddlePanel/Background/Word0",
        "WinObject/MiddlePanel/Background/Word1"};
    std::set<std::string> seen;
    // Every opening launches one effect out of winFXName. Thirty openings give each name ample
    // chance to come up, and the set of seen names tells whether they all did.
    for (int visit = 0; visit < 30; ++visit) {
        game.clueEnd->Init(ParameterTable{{params::HAS_WIN, true}, {params::POINTS, 10}});
        game.clueEnd->StartAfterAnimation();
        // One frame lets the launched effect take its place in the scene before its drawing order
        // is compared.
        game.Frames(1);
        const ParticleEmitter* effect = game.clueEnd->FXGo.Get();
        ASSERT_NE(effect, nullptr);
        seen.insert(effect->Name());
        // The tips label is what the effect has to cover, and the listed paths are what has to
        // cover the effect.
        testing::ExpectEffectBetween(game.scene.Root(), *effect, *game.clueEnd->TipsLabel,
                                     *game.clueEnd, overTheEffect);
    }
    // A shorter set would mean that some effect was not checked at all. The count holds as long as
    // the names in winFXName are distinct.
    EXPECT_EQ(seen.size(), game.clueEnd->winFXName.size());
}

struct ProposalCase {
    const char* name;
    const char* typed;
    bool accepted;
};

class ProposalTest : public ::testing::TestWithParam<ProposalCase> {};

// The proposal is made from the screen as opened from the level list, and its verdict is read in
// four places: the secret word's end screen, the level's record, the lives and the report.
TEST_P(ProposalTest, AProposalIsJudgedAgainstTheSecretWord) {
    const ProposalCase& c = GetParam();
    ClueEndScene game(2, 5);
    game.Found({S::DONE, S::DONE, S::LOCK}, {100, 101});
    // With two clues found the next level's message could be due. Marking it as told keeps that
    // alert away from the proposal.
    game.Level().messageShown = true;
    game.world.gauge.rewardGaugeData = {0, 0, 304, 0};
    RewardGaugeManager::SaveDatas();
    game.OpenFromLevels();
    // Called to empty the list, so that the reports read below begin with the proposal.
    game.world.TakeReports();
    game.Propose(c.typed);
    EXPECT_EQ(game.Screen(), menus::MS_END_MENU);
    EXPECT_EQ(game.secretEnd->hasWin, c.accepted);
    EXPECT_EQ(game.Level().isDone, c.accepted);
    // A refusal costs a life after the tutorial.
    EXPECT_EQ(game.world.Lives(), c.accepted ? 5 : 4);
    const std::vector<std::string> reports = game.world.TakeReports();
    // The report carries the word just as it was typed, so the lower-case row expects lower case,
    // and it writes win as 1 or 0.
    const std::string proposal = std::string("{\"niveau\":1,\"win\":") + (c.accepted ? "1" : "0") +
                                 ",\"proposition\":\"" + c.typed + "\",\"id\":7}";
    EXPECT_NE(std::find_if(reports.begin(), reports.end(),
                           [&](const std::string& line) {
                               // Looks for a part of the line, as a report may hold more than this
                               // text and other reports may stand beside it.
                               return line.find(proposal) != std::string::npos;
                           }),
              reports.end())
        << ::testing::PrintToString(reports);
}

// Letter case and one wrong letter are forgiven: CARNAVAK differs from CARNAVAL in its last letter
// and still wins. A different word is refused.
INSTANTIATE_TEST_SUITE_P(Words, ProposalTest,
                         ::testing::Values(ProposalCase{"SameLetters", "CARNAVAL", true},
                                           ProposalCase{"SmallLetters", "carnaval", true},
                                           ProposalCase{"OneLetterOff", "CARNAVAK", true},
                                           ProposalCase{"AnotherWord", "ROUGE", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The clue end during the tutorial, on a level of three quiz rounds and five clue rounds: the
// first clue step is 3, the last clue step 7 and the secret word's step 8.
struct TutorialCase {
    const char* name;
    int step;
    bool win;
    const char* label;
    std::vector<std::string> hooks; // the tutorial's calls, up to and with the next button's tap
};

class TutorialClueEndTest : public ::testing::TestWithParam<TutorialCase> {};

TEST_P(TutorialClueEndTest, TheHandAndTheSecretWordFollowTheStep) {
    const TutorialCase& c = GetParam();
    ClueEndScene game(2, 5);
    game.world.services.store.SetInt(prefs::HAS_ENDED_TUTO, 0);
    constexpr int quizzes = 3;
    // Turns the tutorial step into a clue index: step 3 is clue 0 and step 7 is clue 4, the last
    // of five.
    const int clue = c.step - quizzes;
    std::vector<RoundState> states(5, S::LOCK);
    std::vector<int> found;
    // Clues before the current one are done, and the current one too if it was won. Step 5 won
    // marks clues 0 to 2; step 5 lost would mark just 0 and 1.
    for (int k = 0; k < clue + (c.win ? 1 : 0); ++k) {
        states[static_cast<std::size_t>(k)] = S::DONE;
        // The ids go round 100, 101 and 102, so five found clues give 100, 101, 102, 100, 101.
        found.push_back(100 + k % 3);
    }
    game.Found(states, found);
    game.world.gauge.rewardGaugeData = {0, 0, 304, 0};
    RewardGaugeManager::SaveDatas();
    // Needs to exist and know its step before the round ends, because calls made while the screen
    // opens, such as PointHandAt, belong to the expected list.
    RecordingTutorialGuide guide;
    guide.step = c.step;
    // Three quizzes, five clues and the secret word: nine steps, numbered 0 to 8.
    guide.stepCount = quizzes + 6;
    if (c.win) {
        game.Win(clue, 10);
    } else {
        game.Lose(clue);
    }
    game.Settle();
    EXPECT_EQ(game.clueEnd->NextButtonLabel(), c.label);
    game.TapNext();
    // Compares the whole list, so an extra call or a changed order fails as much as a missing one.
    EXPECT_EQ(guide.calls, c.hooks);
}

using V = std::vector<std::string>;
const std::string POINT = "PointHandAt ButtonNextWord";

// A win before the last clue moves the step index first, then hides the hand and enters the new
// step. A loss leaves the index alone, so the same clue is played again.
INSTANTIATE_TEST_SUITE_P(
    Steps, TutorialClueEndTest,
    ::testing::Values(
        TutorialCase{"FirstClueWon", 3, true, MIEndMenu::NEXT_CLUE_WITH_KEY,
                     V{POINT, "NextStepIndex", "HideHand", "GoToNextStep"}},
        TutorialCase{"FirstClueLost", 3, false, MIEndMenu::REPLAY, V{POINT, "HideHand"}},
        TutorialCase{"SecondClueWon", 4, true, MIEndMenu::NEXT_CLUE_WITH_KEY,
                     V{POINT, "NextStepIndex", "HideHand", "GoToNextStep"}},
        TutorialCase{"SecondClueLost", 4, false, MIEndMenu::REPLAY, V{POINT, "HideHand"}},
        // From the third clue on the player knows the way: no hand.
        TutorialCase{
            "ThirdClueWon", 5, true, MIEndMenu::NEXT_CLUE_WITH_KEY,
            V{"NextStepIndex", "ShowOverlay FTUEStepClueSecretWord", "HideHand", "GoToNextStep"}},
        // The last clue won: the secret word is offered, its bonus made to stand out.
        TutorialCase{"LastClueWon", 7, true, MIEndMenu::END_TUTORIAL,
                     V{"SecretWordOffered", "PreEndTutorial"}},
        TutorialCase{"LastClueLost", 7, false, MIEndMenu::REPLAY, V{"HideHand"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MIEndMenuTest, TheSecretBonusHighlightLeftPlayingStopsWhenTheScreenOpensAgain) {
    ClueEndScene game(2, 5);
    game.Found({S::DONE, S::DONE, S::LOCK}, {100, 101});
    game.Win(1, 10);
    auto* highlight = game.clueEnd->ButtonBonusSecret->GetComponent<ColorTween>();
    ASSERT_NE(highlight, nullptr);
    // As the tutorial plays it: from the button's own colour to a darker one, back and forth.
    EXPECT_EQ(highlight->From(), Color::White());
    highlight->SetTo(Color{0.4f, 0.4f, 0.4f, 1});
    highlight->PlayForward();
    game.Wait(0.3);
    // Makes sure the tween really darkened the button; without this the checks at the end would
    // also pass for one that had not run.
    EXPECT_LT(game.clueEnd->ButtonBonusSecret->GetColor().r, 0.95f);

    game.OpenFromLevels();
    // Long enough for a tween still playing to move the colour away again before it is read.
    game.Wait(1);
    EXPECT_FALSE(highlight->IsEnabled());
    // Stopping is not enough: halted halfway, the button would keep a grey tint, so the colour has
    // to be back at white.
    EXPECT_EQ(game.clueEnd->ButtonBonusSecret->GetColor(), Color::White());
}

TEST(MIEndMenuTest, TheSpentLetterBonusRisesClearOfEveryCaption) {
    ClueEndScene game(2, 5);
    game.Found({S::DONE, S::DONE, S::LOCK}, {100, 101});
    game.Win(1, 10);
    game.Settle();
    // The flight is measured on the laid-out secret word panel, so the test ends here if that
    // panel is not showing.
    ASSERT_TRUE(game.clueEnd->ButtonSecretAnswer->ActiveInHierarchy());
    // The lambda lets the helper move the scene on one frame at a time during the flight. The
    // captions it hands back are printed by name on failure.
    const std::set<std::string> covered = CaptionsCoveredInFlight(
        game.scene.Root(), *game.clueEnd->NbLetterBonusButton->ConsumeFeedback, "BonusLetter",
        [&game] { game.Frames(1); });
    EXPECT_TRUE(covered.empty()) << ::testing::PrintToString(covered);
}

} // namespace
} // namespace tavik::testing
