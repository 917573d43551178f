/*
 * Runs the level screen inside small complete worlds and checks what a player would meet: where
 * the round entries sit, which look and tap area each state gives, and what a press opens, spends
 * or refuses. A test builds a LevelsWorld, shapes the saved record before the screens exist or
 * edits it afterwards, opens level 0, presses something and steps the clock before reading
 * widgets, resources and the record. LevelsLoader and AdsManager are read through static members
 * shared with the screens, so what one step leaves there is what the next one sees.
 */
#include "levels/LevelRoundsManager.h"
#include "levels/RoundRing.h"
#include "platform/engine/AlphaTween.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/PositionTween.h"
#include "platform/engine/ScaleTween.h"
#include "presentation/Sequencer.h"
#include "services/AdsManager.h"
#include "tests/levels/LevelsWorld.h"
#include "tests/shell/FeedbackOverCaptions.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

using testing::LevelsContent;
using testing::LevelsWorld;

// Turns plain numbers into states, so that a test can write a list just as it appears in the
// stored record. The expectations below tie 3 to LOCK and 4 to PLAY, and 1 counts as a clue won.
// The cast does no checking, so pass only numbers the enum has.
std::vector<RoundState> States(std::initializer_list<int> values) {
    std::vector<RoundState> states;
    for (int value : values) {
        states.push_back(static_cast<RoundState>(value));
    }
    return states;
}

// A number of rounds and the two centred lines they must form. The sizes of both lines add up to
// the number of rounds, and an odd count puts its extra entry in the upper line: 7 rounds give 4
// above and 3 below.
struct StripCase {
    int rounds;
    // x of the entries of each line, left to right, in entry widths.
    std::vector<float> upper;
    std::vector<float> lower;
};

class StripLayoutTest : public ::testing::TestWithParam<StripCase> {};

TEST_P(StripLayoutTest, UpperLineHoldsTheFirstRoundsAndBothLinesAreCentred) {
    const StripCase& c = GetParam();
    // The same count is used for quiz and clue rounds, so one case checks both strips.
    LevelsWorld world(LevelsContent(2, c.rounds, c.rounds));
    world.OpenLevel(0);
    const LevelRoundsManager& layout = *world.levelScreen->createLevelAnimation;
    const Vec2 unit = layout.realRingSize;

    for (const bool quizz : {true, false}) {
        const auto& entries = quizz ? layout.quizzRings : layout.clueRings;
        ASSERT_EQ(entries.size(), c.upper.size() + c.lower.size());
        // Built in round order, upper line first, so that an entry's index is also its place in
        // this list. With 5 rounds, index 3 is the first entry of the lower line, at x -0.5. Lines
        // of one strip are one entry height apart; the quiz strip is centred a quarter of a height
        // above the origin and the clue strip a quarter below.
        std::vector<Vec2> expected;
        for (float x : c.upper) {
            expected.push_back({x * unit.x, (quizz ? 0.75f : 0.25f) * unit.y});
        }
        for (float x : c.lower) {
            expected.push_back({x * unit.x, (quizz ? -0.25f : -0.75f) * unit.y});
        }
        for (const RoundRing* entry : entries) {
            // Guards the lookup on the next line. A negative index would become a huge unsigned
            // number and fail here as well.
            ASSERT_LT(static_cast<std::size_t>(entry->index), expected.size());
            const Vec2 at = expected[static_cast<std::size_t>(entry->index)];
            EXPECT_NEAR(entry->LocalPosition().x, at.x, 1e-3)
                << (quizz ? "quiz" : "clue") << " round " << entry->index;
            EXPECT_NEAR(entry->LocalPosition().y, at.y, 1e-3)
                << (quizz ? "quiz" : "clue") << " round " << entry->index;
            EXPECT_EQ(entry->type, quizz ? RoundType::QUIZZ : RoundType::CLUE);
        }
    }
}

// In a line of n entries, entry i sits at i - (n - 1) / 2 entry widths. For n = 4 that gives -1.5,
// -0.5, 0.5 and 1.5; for n = 3 it gives -1, 0 and 1. The cases run over every count a strip can
// hold, from 3 to 10.
INSTANTIATE_TEST_SUITE_P(
    RoundCounts, StripLayoutTest,
    ::testing::Values(StripCase{3, {-0.5f, 0.5f}, {0}}, StripCase{4, {-0.5f, 0.5f}, {-0.5f, 0.5f}},
                      StripCase{5, {-1, 0, 1}, {-0.5f, 0.5f}}, StripCase{6, {-1, 0, 1}, {-1, 0, 1}},
                      StripCase{7, {-1.5f, -0.5f, 0.5f, 1.5f}, {-1, 0, 1}},
                      StripCase{8, {-1.5f, -0.5f, 0.5f, 1.5f}, {-1.5f, -0.5f, 0.5f, 1.5f}},
                      StripCase{9, {-2, -1, 0, 1, 2}, {-1.5f, -0.5f, 0.5f, 1.5f}},
                      StripCase{10, {-2, -1, 0, 1, 2}, {-2, -1, 0, 1, 2}}),
    [](const auto& info) { return std::to_string(info.param.rounds) + "Rounds"; });

// The level has 2 quiz rounds and 12 clue rounds, one count below the smallest strip and one above
// the largest. The first is padded to 3 entries and the second is cut to 10.
TEST(LevelScreenTest, StripsHoldBetweenThreeAndTenEntries) {
    LevelsWorld world(LevelsContent(2, 2, 12));
    world.OpenLevel(0);
    const LevelRoundsManager& layout = *world.levelScreen->createLevelAnimation;
    EXPECT_EQ(layout.numberOfQuiz, 3);
    EXPECT_EQ(layout.numberOfHint, 10);
    ASSERT_EQ(layout.quizzRings.size(), 3u);
    EXPECT_EQ(layout.clueRings.size(), 10u);
    // The quiz round the level does not have shows as not available.
    const RoundRing* third = world.levelScreen->FindAs<RoundRing>("QuizzsContainer/Quizz2");
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->state, RoundState::NOT_AVAILABLE);
}

TEST(LevelScreenTest, TheEntriesSlideInWithTheOpeningAndAreKeptWhenComingBack) {
    LevelsWorld world(LevelsContent(2));
    world.mainMenu->GoToChoseLevelMenu(LevelsLoader::LD->sequences[0]);
    // One frame is enough to build the entries and start the slide, but not to bring them in, so
    // they are still far to the right of their place.
    world.Frames(1);
    const RoundRing* first = world.levelScreen->createLevelAnimation->quizzRings.front();
    EXPECT_GT(first->LocalPosition().x, 900);
    world.Settle();
    EXPECT_EQ(first->LocalPosition(), first->slideIn->To());

    // Back from the rules screen: the same entries, no new opening.
    world.navigation.GoToNextMenu(menus::RULES_MENU, Side::TOP, std::nullopt);
    world.Settle();
    world.navigation.GoToNextMenu(menus::CHOSE_LEVEL_MENU, Side::BOTTOM,
                                  ParameterTable{{params::NEED_TO_REBUILD_RING, false}});
    world.Settle();
    // Comparing pointers shows that the entry object itself survived. Equal positions alone would
    // also hold for a strip that had been rebuilt and had finished sliding in again.
    EXPECT_EQ(world.levelScreen->createLevelAnimation->quizzRings.front(), first);
    EXPECT_EQ(first->LocalPosition(), first->slideIn->To());
}

TEST(LevelScreenTest, GoingBackToTheMapWaitsForTheOpeningToEnd) {
    LevelsWorld world(LevelsContent(2));
    world.mainMenu->GoToChoseLevelMenu(LevelsLoader::LD->sequences[0]);
    // Half a second is 30 frames: past the 0.45 second screen move, yet still inside the opening
    // animation. The refusal that follows therefore comes from the opening and not from the screen
    // switch.
    world.Wait(0.5);
    ASSERT_TRUE(world.levelScreen->startAnimation->IsRunning());
    world.levelScreen->GoBackToMap();
    // The refused request is not kept for later: once the opening has ended the level screen is
    // still current, and it takes a second call to leave. Leaving also clears the opened flag.
    world.Settle();
    EXPECT_EQ(world.Screen(), menus::CHOSE_LEVEL_MENU);

    world.levelScreen->GoBackToMap();
    world.Settle();
    EXPECT_EQ(world.Screen(), menus::MAIN_MENU);
    EXPECT_FALSE(world.levelScreen->startAnimation->opened);
}

// One state of one entry and what it must show. A tappable entry is not always a playable one: a
// locked clue round accepts the press so that it can spend a key or explain the refusal, while
// done and missed rounds take no press.
struct LookCase {
    const char* name;
    RoundType type;
    int index;
    RoundState state;
    // Position in RoundRing::Looks(): not available, done, miss, lock, unlock, play.
    int look;
    bool pulses;
    bool tappable;
};

class RoundLookTest : public ::testing::TestWithParam<LookCase> {};

TEST_P(RoundLookTest, OneLookPerStateWithItsPulseAndTapArea) {
    const LookCase& c = GetParam();
    // The record is shaped before the screens are created, so the entries are built from these
    // states and no refresh is needed.
    LevelsWorld world(LevelsContent(2), [&c](ProgressionDatas& record) {
        SequenceDatas& level = *record.FindSequenceSaveDatas(0);
        // Every quiz round played, so a locked first clue round pulses.
        level.quizzListUnlocked = States({1, 2, 1});
        auto& states =
            c.type == RoundType::QUIZZ ? level.quizzListUnlocked : level.clueListUnlocked;
        // Replaces a single state and leaves its neighbours alone. For a quiz case this overwrites
        // one value of the list set just above; for a clue case the quiz list stays fully played.
        states[static_cast<std::size_t>(c.index)] = c.state;
    });
    world.OpenLevel(0);
    const auto& layout = *world.levelScreen->createLevelAnimation;
    const auto& entries = c.type == RoundType::QUIZZ ? layout.quizzRings : layout.clueRings;
    const RoundRing* entry = nullptr;
    for (const RoundRing* candidate : entries) {
        if (candidate->index == c.index) {
            entry = candidate;
        }
    }
    ASSERT_NE(entry, nullptr);

    EXPECT_EQ(entry->state, c.state);
    const auto looks = entry->Looks();
    // Checks the six looks together, so that a look left visible under the right one fails the
    // test too.
    for (int i = 0; i < 6; ++i) {
        const auto* shown =
            dynamic_cast<const Widget*>(&looks[static_cast<std::size_t>(i)]->Owner());
        EXPECT_FLOAT_EQ(shown->Alpha(), i == c.look ? 1.0f : 0.0f) << "look " << i;
    }
    EXPECT_EQ(entry->Pulsing(), c.pulses);
    // An entry that does not pulse must rest at the start scale of its tween, not at some size in
    // the middle of a pulse.
    if (!c.pulses) {
        EXPECT_EQ(entry->LocalScale(), entry->myScale->From());
    }
    EXPECT_EQ(entry->clickZone->TouchZoneEnabled(), c.tappable);
    EXPECT_EQ(entry->clickZone->OnPress().HasHandlers(), c.tappable);
}

INSTANTIATE_TEST_SUITE_P(
    States, RoundLookTest,
    ::testing::Values(
        LookCase{"QuizzNotAvailable", RoundType::QUIZZ, 2, RoundState::NOT_AVAILABLE, 0, false,
                 false},
        LookCase{"QuizzDone", RoundType::QUIZZ, 0, RoundState::DONE, 1, false, false},
        LookCase{"QuizzMiss", RoundType::QUIZZ, 1, RoundState::MISS, 2, false, false},
        LookCase{"QuizzPlay", RoundType::QUIZZ, 2, RoundState::PLAY, 5, true, true},
        LookCase{"FirstClueLocked", RoundType::CLUE, 0, RoundState::LOCK, 3, true, true},
        LookCase{"OtherClueLocked", RoundType::CLUE, 1, RoundState::LOCK, 3, false, true},
        LookCase{"CluePlay", RoundType::CLUE, 1, RoundState::PLAY, 5, true, true},
        LookCase{"ClueDone", RoundType::CLUE, 2, RoundState::DONE, 1, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Counterpart of the FirstClueLocked case: the state is the same, but the record is left as
// created, with quiz rounds still to play. The pulse thus depends on the quiz list as well as on
// the entry's own state.
TEST(LevelScreenTest, AFirstClueRoundDoesNotPulseWhileQuizRoundsAreLeft) {
    LevelsWorld world(LevelsContent(2));
    world.OpenLevel(0);
    const RoundRing* clue = world.levelScreen->FindAs<RoundRing>("CluesContainer/Clue0");
    EXPECT_EQ(clue->state, RoundState::LOCK);
    EXPECT_FALSE(clue->Pulsing());
}

// Starts each test on the opened level screen of level 0 with three quiz and three clue rounds.
// The world is a member, so it is complete before the constructor body opens the level. The Shown
// helpers look at the whole hierarchy, so an alert under a hidden parent counts as not shown.
class RoundEntryTest : public ::testing::Test {
protected:
    RoundEntryTest() { world.OpenLevel(0); }

    RoundRing& Entry(const std::string& path) {
        return *world.levelScreen->FindAs<RoundRing>(path);
    }
    std::string ShortageText() const { return world.alerts->AlertContentShortageLabel->Text(); }
    std::string ShinyText() const { return world.alerts->AlertContentShinyLabel->Text(); }
    bool ShortageShown() const { return world.alerts->rootShortage->ActiveInHierarchy(); }
    bool ShinyShown() const { return world.alerts->rootShiny->ActiveInHierarchy(); }

    LevelsWorld world{LevelsContent(2)};
};

TEST_F(RoundEntryTest, ARoundToPlayOpensTheRulesScreenWithItsIndexAndTypeWithoutSpendingALife) {
    Entry("QuizzsContainer/Quizz0").clickZone->Press();
    // The wait of 1.2 seconds ends before the rules screen moves on by itself, so that screen is
    // still the current one. The player still has all 5 lives at this point.
    world.Settle();
    EXPECT_EQ(world.Screen(), menus::RULES_MENU);
    EXPECT_EQ(LevelsLoader::CurrentRoundIndex, 0);
    EXPECT_EQ(world.player.RemainingLife(), 5);
    EXPECT_TRUE(world.log.Contains("DIRECT LAUNCH"));
}

TEST_F(RoundEntryTest, WithoutALifeARoundIsRefusedAndTheVideoOfferHasNoVideoYet) {
    world.player.RemainingLife(0);
    Entry("QuizzsContainer/Quizz0").clickZone->Press();
    world.Settle();
    EXPECT_EQ(world.Screen(), menus::CHOSE_LEVEL_MENU);
    ASSERT_TRUE(ShortageShown());
    EXPECT_EQ(ShortageText(), "Vous n'avez pas assez de vie pour jouer à ce Quizz.");
    EXPECT_EQ(world.alerts->ShortageAnswerMode.Buttons[1].button->FindAs<Label>("Label")->Text(),
              "FERMER");

    // Button 0 asks for a video and button 1 closes the alert. With no video to show, the shortage
    // alert gives way to a message, and lastType keeps which resource was asked for.
    world.alerts->ShortageAnswerMode.Buttons[0].button->Press();
    world.Frames(1);
    EXPECT_FALSE(ShortageShown());
    ASSERT_TRUE(ShinyShown());
    EXPECT_EQ(ShinyText(), "Il semblerait qu'aucune pub ne soit disponible");
    EXPECT_EQ(AdsManager::lastType, AdsManager::LIFE);
    world.alerts->SingleAnswerShinyMode.Buttons[0].button->Press();
    world.Settle();
    EXPECT_FALSE(ShinyShown());
    EXPECT_EQ(world.player.RemainingLife(), 0);
}

// The offer is opened for lack of a life in both passes, but the reward follows the type carried
// by the event: a KEY event gives a key even here. Both resources go back to 0 at the start of a
// pass, so the life won in the first one does not leak into the second and stop its alert from
// opening.
TEST_F(RoundEntryTest, AWatchedVideoGivesItsLifeOrKeyAndSaysSo) {
    for (const auto& [type, text] :
         {std::pair{AdsManager::LIFE, "Bravo ! Vous avez gagné une vie."},
          std::pair{AdsManager::KEY, "Bravo ! Vous avez gagné une clé."}}) {
        world.player.RemainingLife(0);
        world.player.RemainingKey(0);
        Entry("QuizzsContainer/Quizz0").clickZone->Press();
        world.Frames(1);
        world.alerts->ShortageAnswerMode.Buttons[0].button->Press();
        world.Frames(1);
        AdsManager::OnAdWatched.Invoke(type, std::nullopt);
        world.Frames(1);
        EXPECT_EQ(world.player.RemainingLife(), type == AdsManager::LIFE ? 1 : 0);
        EXPECT_EQ(world.player.RemainingKey(), type == AdsManager::KEY ? 1 : 0);
        EXPECT_EQ(ShinyText(), text);
        EXPECT_FALSE(ShortageShown());
        // Heard once: a second video gives nothing more.
        AdsManager::OnAdWatched.Invoke(type, std::nullopt);
        // The sum works for both types, since one resource is 1 and the other 0. A handler still
        // listening would make it 2.
        EXPECT_EQ(world.player.RemainingLife() + world.player.RemainingKey(), 1);
        world.alerts->SingleAnswerShinyMode.Buttons[0].button->Press();
        world.Settle();
    }
}

TEST_F(RoundEntryTest, ALockedClueRoundWaitsForEveryQuizRoundEvenWithKeys) {
    world.player.RemainingKey(3);
    // The second quiz round is still to play. The three keys rule out a key shortage as the reason
    // for the refusal, and they must all still be there afterwards.
    world.Level(0).quizzListUnlocked = States({1, 4, 0});
    Entry("CluesContainer/Clue0").clickZone->Press();
    world.Frames(1);
    ASSERT_TRUE(ShinyShown());
    EXPECT_EQ(ShinyText(), "Vous devez avoir joué à tous les Quizz de ce niveau pour pouvoir "
                           "jouer cet Indice.");
    EXPECT_EQ(world.player.RemainingKey(), 3);
    EXPECT_EQ(world.Level(0).clueListUnlocked[0], RoundState::LOCK);
}

// Two refusals apply at once here: no life, and quiz rounds left to play. Only the life alert may
// appear, which fixes the order of the checks.
TEST_F(RoundEntryTest, WithoutALifeTheLifeAlertComesBeforeTheQuizRoundsOne) {
    world.player.RemainingKey(3);
    world.player.RemainingLife(0);
    Entry("CluesContainer/Clue0").clickZone->Press();
    world.Frames(1);
    EXPECT_TRUE(ShortageShown());
    EXPECT_EQ(ShortageText(), "Vous n'avez pas assez de vie pour jouer à cet Indice.");
    EXPECT_FALSE(ShinyShown());
}

TEST_F(RoundEntryTest, WithoutAKeyALockedClueRoundIsRefused) {
    // The record changes without a call to UpdateRounds. The press has to read the quiz list from
    // the record at that moment, otherwise it would still ask for the quiz rounds instead of a
    // key.
    world.Level(0).quizzListUnlocked = States({1, 2, 1});
    Entry("CluesContainer/Clue1").clickZone->Press();
    world.Frames(1);
    ASSERT_TRUE(ShortageShown());
    EXPECT_EQ(ShortageText(), "Vous n'avez pas assez de clé pour jouer à cet Indice.");
    EXPECT_EQ(world.Level(0).clueListUnlocked[1], RoundState::LOCK);
    world.alerts->ShortageAnswerMode.Buttons[0].button->Press();
    world.Frames(1);
    EXPECT_EQ(AdsManager::lastType, AdsManager::KEY);
}

TEST_F(RoundEntryTest, TheLastKeyOpensALockedClueRoundWhichShowsPlayALittleLater) {
    world.Level(0).quizzListUnlocked = States({1, 2, 1});
    world.levelScreen->UpdateRounds();
    world.player.RemainingKey(1);
    RoundRing& clue = Entry("CluesContainer/Clue1");
    clue.clickZone->Press();
    world.Frames(1);

    // The key and the record change at once, and the record is stored, before the entry shows
    // anything new: a player who quits during the animation keeps the unlocked round. In the
    // stored list the 4 in the middle is this clue, now PLAY.
    EXPECT_EQ(world.player.RemainingKey(), 0);
    EXPECT_EQ(world.Level(0).clueListUnlocked[1], RoundState::PLAY);
    EXPECT_NE(world.Stored().find(R"("clueListUnlocked":[3,4,3])"), std::string::npos);
    // No handler is left while the entry changes its look, so a second tap in that gap cannot
    // start another unlock.
    EXPECT_FALSE(clue.clickZone->OnPress().HasHandlers());
    EXPECT_TRUE(clue.unlockSprite->IsForward());
    EXPECT_FALSE(clue.lockSprite->IsForward());
    EXPECT_EQ(clue.state, RoundState::LOCK);

    // Stops about 3 frames before the change of state is due, then steps 6 frames to land just
    // after it. This checks both that the entry waits and that it does not wait much longer.
    world.Wait(RoundRing::UNLOCK_SECONDS - 0.05);
    EXPECT_EQ(clue.state, RoundState::LOCK);
    world.Wait(0.1);
    EXPECT_EQ(clue.state, RoundState::PLAY);
    EXPECT_TRUE(clue.playLabel->IsForward());
    EXPECT_TRUE(clue.clickZone->OnPress().HasHandlers());
}

TEST_F(RoundEntryTest, TheSpentKeyRisesClearOfEveryCaption) {
    // Entries to play, waiting and done, and the secret-word button: captions everywhere.
    world.Level(0).quizzListUnlocked = States({1, 4, 0});
    world.Level(0).clueListUnlocked = States({1, 1, 3});
    world.levelScreen->UpdateRounds();
    world.Settle();
    // Makes sure a play caption is really on screen. Without captions in the way, the check below
    // would succeed with nothing to cover.
    ASSERT_TRUE(Entry("QuizzsContainer/Quizz1").playLabel->IsForward());
    // The callback advances the world one frame at a time, so the flying key is compared with the
    // captions along its whole way and not only at its end.
    const std::set<std::string> covered =
        testing::CaptionsCoveredInFlight(world.scene.Root(), *world.levelScreen->ConsumeFeedback,
                                         "key", [this] { world.Frames(1); });
    EXPECT_TRUE(covered.empty()) << ::testing::PrintToString(covered);
}

// Quiz rounds are played, a key is there and the player has lives, so the press would unlock the
// round in an unfinished level. Only isDone makes the difference, and it silences the alerts too.
TEST_F(RoundEntryTest, ALockedClueRoundOfADoneLevelDoesNothing) {
    world.Level(0).quizzListUnlocked = States({1, 2, 1});
    world.Level(0).isDone = true;
    world.player.RemainingKey(2);
    Entry("CluesContainer/Clue2").clickZone->Press();
    world.Frames(1);
    EXPECT_FALSE(ShortageShown());
    EXPECT_FALSE(ShinyShown());
    EXPECT_EQ(world.player.RemainingKey(), 2);
    EXPECT_EQ(world.Level(0).clueListUnlocked[2], RoundState::LOCK);
}

// The button's three situations. Two clues won enable it even if the third is still to play. Once
// the word is found the button is disabled again, but its caption stays at full strength and shows
// the word, unlike the faded caption of a button not yet earned.
struct SecretCase {
    const char* name;
    std::vector<RoundState> clues;
    bool done;
    bool enabled;
    float labelAlpha;
    const char* text;
};

class SecretButtonTest : public ::testing::TestWithParam<SecretCase> {};

TEST_P(SecretButtonTest, TheButtonFollowsTheCluesWon) {
    const SecretCase& c = GetParam();
    LevelsWorld world(LevelsContent(2), [&c](ProgressionDatas& record) {
        SequenceDatas& level = *record.FindSequenceSaveDatas(0);
        level.clueListUnlocked = c.clues;
        level.isDone = c.done;
        level.secretWordId = 7;
    });
    world.OpenLevel(0);
    const LevelRoundsManager& layout = *world.levelScreen->createLevelAnimation;
    EXPECT_EQ(layout.SecretButton->IsEnabled(), c.enabled);
    EXPECT_EQ(layout.SecretButton->TouchZoneEnabled(), c.enabled);
    EXPECT_FLOAT_EQ(layout.SecretButtonLabel->Alpha(), c.labelAlpha);
    EXPECT_EQ(layout.SecretButtonLabel->Text(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    CluesWon, SecretButtonTest,
    ::testing::Values(SecretCase{"OneClue", States({1, 3, 3}), false, false, 0.45f, "MOT SECRET"},
                      SecretCase{"TwoClues", States({1, 4, 1}), false, true, 1, "MOT SECRET"},
                      SecretCase{"Found", States({1, 1, 3}), true, false, 1, "MOT SECRET : MOT0"}),
    [](const auto& info) { return std::string(info.param.name); });

// Rounds 0 and 2 use clue pattern 1 and only round 1 uses pattern 2. Finding pattern 2 and index 1
// afterwards shows that the button took the second of the two clues won, and neither the first nor
// the locked one.
TEST(LevelScreenTest, TheSecretWordButtonOpensTheProposalOnTheClueEndScreen) {
    LevelDesign content = LevelsContent(2);
    ClueCategory timed;
    timed.id = 2;
    timed.roundUseTimer = true;
    content.clueCategories.push_back(timed);
    content.sequences[0].clueList = {1, 2, 1};
    LevelsWorld world(std::move(content), [](ProgressionDatas& record) {
        record.FindSequenceSaveDatas(0)->clueListUnlocked = States({1, 1, 3});
    });
    world.OpenLevel(0);
    world.levelScreen->createLevelAnimation->SecretButton->Press();
    world.Settle();

    EXPECT_EQ(world.Screen(), menus::MI_END_MENU);
    ASSERT_TRUE(world.clueEnd->received.has_value());
    EXPECT_EQ(*world.clueEnd->received,
              (ParameterTable{
                  {params::HAS_WIN, true}, {params::POINTS, 0}, {params::FROM_LEVELS, true}}));
    // The gift screen is registered as an overlay of the clue end screen, so it must become active
    // together with it.
    EXPECT_TRUE(world.gift->ActiveSelf());
    EXPECT_EQ(LevelsLoader::CurrentRoundIndex, 1);
    ASSERT_TRUE(LevelsLoader::CurrentRoundPattern.IsClue());
    EXPECT_EQ(LevelsLoader::CurrentRoundPattern.RoundPattern->id, 2);
}

} // namespace
} // namespace tavik
