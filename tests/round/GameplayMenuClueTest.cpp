/*
 * Plays clue rounds on the gameplay screen and checks how answers are judged and what resets,
 * bonuses and quitting cost or record. ClueRound supplies helpers that find rings by syllable, tap
 * them and read the answer boxes; ClueAnswer runs one judging test over a table of cases. A round
 * has to be started before the helpers are used, because they read the current question, the rings
 * and the boxes from shared static state. Menu changes and animations take time, so tests advance
 * the clock before reading their results.
 */
#include "round/HintAnimationHandler.h"
#include "round/SyllabBoxesManager.h"
#include "shell/AnswerBox.h"
#include "tests/round/RoundScreenFixture.h"

#include <algorithm>

namespace tavik {
namespace {

// How the syllables are tapped. WithDecoy still taps the whole answer in order, with one extra
// ring slipped in after the first syllable.
enum class Taps { AnswerOrder, Reversed, WithDecoy };

// One row of the judging table. `roundIndex` selects both the round to start and its entry in
// `clueListUnlocked`; `name` becomes part of the test's name, so it must be unique and free of
// spaces.
struct ClueCase {
    const char* name;
    int roundIndex;
    Taps taps;
    bool found;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ClueCase; failures then show the name instead of raw bytes.
void PrintTo(const ClueCase& c, std::ostream* out) {
    *out << c.name;
}

class ClueRound : public testing::RoundScreenFixture {
protected:
    // The ring of the round carrying that syllable (decoys aside).
    GamePlayRingManager* RingOf(const std::string& syllab) const {
        // Returns the first match, so a syllable occurring twice in an answer would yield the same
        // ring both times. Masked rings are found too, since they keep their real syllable.
        for (GamePlayRingManager* ring : GameplayMenu::Rings) {
            if (ring->Ring.syllab == syllab &&
                ring->RingVariant != GamePlayRingManager::VARIANT_MORE_RINGS) {
                return ring;
            }
        }
        return nullptr;
    }
    GamePlayRingManager* Decoy() const {
        for (GamePlayRingManager* ring : GameplayMenu::Rings) {
            if (ring->RingVariant == GamePlayRingManager::VARIANT_MORE_RINGS) {
                return ring;
            }
        }
        return nullptr;
    }
    void TapRing(GamePlayRingManager& ring) {
        // Calls the handler directly, so the tap does not depend on where the ring is or what
        // covers it.
        ring.RingTouched();
        Frames(1);
    }
    std::vector<std::string> AnswerSyllabs() const {
        std::vector<std::string> syllabs;
        // The order of `roundRings` is the order of the answer. The question pointer is
        // dereferenced unchecked, so a clue round must be current.
        for (const Ring& ring : LevelsLoader::CurrentClueQuestion()->roundRings) {
            syllabs.push_back(ring.syllab);
        }
        return syllabs;
    }
    int ShownBoxes() const {
        // Counts active boxes, not entries: a box emptied by a reset stays in the list, merely
        // hidden.
        return static_cast<int>(std::count_if(
            SyllabBoxesManager::instance->boxes.begin(), SyllabBoxesManager::instance->boxes.end(),
            [](const SyllabBox& box) { return box.BoxObject.Get()->ActiveSelf(); }));
    }
    bool SubmitEnabled() const {
        return round->answerClueButton->IsEnabled() && round->answerClueButton->TouchZoneEnabled();
    }
};

class ClueAnswer : public ClueRound, public ::testing::WithParamInterface<ClueCase> {};

TEST_P(ClueAnswer, IsJudgedExactlyOnTheTappedSyllables) {
    const ClueCase& c = GetParam();
    // Win and loss start from the same PLAY state, so DONE afterwards can come only from this
    // round.
    LevelsLoader::ProgressionSave()
        ->FindSequenceSaveDatas(0)
        ->clueListUnlocked[static_cast<std::size_t>(c.roundIndex)] = RoundState::PLAY;
    // Read before the round starts, so a life taken on entry would also show up in the final
    // comparison.
    const int lives = Lives();
    StartClueRound(c.roundIndex);
    ASSERT_TRUE(round->IsPlaying());
    const ClueQuestion* question = LevelsLoader::CurrentClueQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(Level().secretWordId, 7);
    EXPECT_FALSE(round->KeyboardPanel->ActiveSelf());
    EXPECT_FALSE(SubmitEnabled());
    Seconds(1);
    EXPECT_EQ(round->hintAnimationHandler->hintLabel->Text(),
              "Un indice pour " + question->roundAnswer);

    std::vector<std::string> syllabs = AnswerSyllabs();
    // This counts as a wrong answer only as long as the question's syllables do not read the same
    // backwards.
    if (c.taps == Taps::Reversed) {
        std::reverse(syllabs.begin(), syllabs.end());
    }
    for (std::size_t i = 0; i < syllabs.size(); ++i) {
        if (c.taps == Taps::WithDecoy && i == 1) {
            ASSERT_NE(Decoy(), nullptr);
            TapRing(*Decoy());
        }
        GamePlayRingManager* ring = RingOf(syllabs[i]);
        ASSERT_NE(ring, nullptr) << syllabs[i];
        TapRing(*ring);
    }
    // A wrong answer can be submitted as well; the judging happens when the button is tapped.
    EXPECT_TRUE(SubmitEnabled());
    Tap(*round->answerClueButton);
    Seconds(1);

    EXPECT_EQ(navigation.CurrentMenuName(), menus::MI_END_MENU);
    EXPECT_EQ(GetParameter<bool>(Screen(menus::MI_END_MENU).received, params::HAS_WIN), c.found);
    const ClueHistory* history = LevelsLoader::ProgressionSave()->GetClueHistory(question->id);
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->Found, c.found);
    // A win leaves the count of plays at 0, marks the round DONE, records the question's id and
    // costs no life. A loss raises the count to 1, leaves the round at PLAY and takes one life.
    EXPECT_EQ(history->amountPlayed, c.found ? 0 : 1);
    EXPECT_EQ(Level().clueListUnlocked[static_cast<std::size_t>(c.roundIndex)],
              c.found ? RoundState::DONE : RoundState::PLAY);
    EXPECT_EQ(Level().clueFoundOrder,
              c.found ? std::vector<int>{question->id} : std::vector<int>{});
    EXPECT_EQ(Lives(), c.found ? lives : lives - 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClueAnswer,
                         ::testing::Values(ClueCase{"InOrder", 0, Taps::AnswerOrder, true},
                                           ClueCase{"WrongOrder", 0, Taps::Reversed, false},
                                           // Masked rings still carry their real syllables.
                                           ClueCase{"EmptyRingsInOrder", 1, Taps::AnswerOrder,
                                                    true},
                                           ClueCase{"DecoyTapped", 2, Taps::WithDecoy, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClueRound, MaskedRingsFillTheirBoxesWithQuestionMarks) {
    StartClueRound(1);
    // Without this flag the test would also pass in a round that masks no ring.
    bool sawMasked = false;
    for (const std::string& syllab : AnswerSyllabs()) {
        GamePlayRingManager* ring = RingOf(syllab);
        TapRing(*ring);
        // The last entry is the box filled by the tap just made.
        const AnswerBox* box = round->ringsSyllabBoxes.back().second.BoxObject.Get();
        const bool masked = ring->RingVariant == GamePlayRingManager::VARIANT_EMPTY_RINGS;
        sawMasked = sawMasked || masked;
        EXPECT_EQ(box->TextLabel()->ActiveSelf(), !masked) << syllab;
        EXPECT_EQ(box->Asterisk()->ActiveSelf(), masked) << syllab;
        if (masked) {
            EXPECT_EQ(box->Asterisk()->Text(), std::string(text::Length(syllab), '?'));
        }
    }
    EXPECT_TRUE(sawMasked);
    // Masking affects what is displayed; the answer being built still holds the real syllables.
    EXPECT_EQ(round->proposedAnswer, LevelsLoader::CurrentClueQuestion()->roundAnswer);
}

TEST_F(ClueRound, AResetEmptiesTheBoxesAgainstAPenaltyAndAnEmptyOneCostsNothing) {
    StartClueRound(0);
    const int points = round->RewardsManager->currentPoints;
    // Nothing has been tapped yet, so this reset must neither lower the points nor count as a
    // help.
    round->AskForAReset(false);
    Seconds(0.6);
    EXPECT_EQ(round->RewardsManager->currentPoints, points);
    EXPECT_EQ(round->NbHelpUsedDuringGameplay, 0);

    const std::vector<std::string> syllabs = AnswerSyllabs();
    TapRing(*RingOf(syllabs[0]));
    // A ring already tapped records nothing more.
    TapRing(*RingOf(syllabs[0]));
    EXPECT_EQ(ShownBoxes(), 1);
    Tap(*round->ClueModeResetButton);
    Seconds(0.6);
    EXPECT_EQ(ShownBoxes(), 0);
    EXPECT_FALSE(SubmitEnabled());
    EXPECT_EQ(RingOf(syllabs[0])->RingState, GamePlayRingManager::State::NotSelected);
    EXPECT_EQ(round->NbHelpUsedDuringGameplay, 1);
    EXPECT_LT(round->RewardsManager->currentPoints, points);

    // After the reset the first tap fills the first box again, alone in the middle.
    TapRing(*RingOf(syllabs[1]));
    EXPECT_EQ(ShownBoxes(), 1);
    // A lone box is centred at x = 0. Had the reset kept its old position in the row, this tap
    // would have filled a later box.
    EXPECT_FLOAT_EQ(SyllabBoxesManager::instance->boxes[0].BoxObject.Get()->LocalPosition().x, 0);
}

// Each call marks the next syllable. With three syllables, three calls succeed, the fourth returns
// false and the index stays at 3.
TEST_F(ClueRound, TheOrderBonusMarksTheSyllablesInAnswerOrderThenStops) {
    StartClueRound(0);
    const std::vector<std::string> syllabs = AnswerSyllabs();
    for (const std::string& syllab : syllabs) {
        EXPECT_TRUE(round->DisplayOrder());
        EXPECT_TRUE(RingOf(syllab)->IsABonusSyllabEnabled) << syllab;
    }
    EXPECT_FALSE(round->DisplayOrder());
    EXPECT_EQ(round->displayOrderBonusIndex, static_cast<int>(syllabs.size()));
}

TEST_F(ClueRound, TheClueBonusWritesTheExtraClueOnTheCard) {
    StartClueRound(0);
    EXPECT_TRUE(round->DisplayClue());
    EXPECT_EQ(round->questionLabel->Text(), "Un autre indice.");
    Frames(1);
    EXPECT_TRUE(round->questionLabel->Parent()->ActiveSelf());
    EXPECT_FALSE(round->DisplayClue());
}

TEST_F(ClueRound, QuittingCountsAPlayOfTheClueQuestion) {
    StartClueRound(0);
    // Noted before quitting, so that the history is looked up for the question that was actually
    // on screen.
    const int id = LevelsLoader::CurrentClueQuestion()->id;
    Tap(*round->closeMenuButton);
    Seconds(1);
    EXPECT_EQ(navigation.CurrentMenuName(), menus::MI_END_MENU);
    EXPECT_EQ(LevelsLoader::ProgressionSave()->GetClueHistory(id)->amountPlayed, 1);
    EXPECT_EQ(GetParameter<std::string>(Screen(menus::MI_END_MENU).received, params::LOSE_REASON),
              std::string(GameplayMenu::QUIT_REASON));
}

// The first round leaves its question behind as the current one. Quitting the second before it
// draws its own must not charge that leftover question, so its count has to stay at 1 and not
// reach 2.
TEST_F(ClueRound, QuittingBeforeTheClueIsDrawnCountsNoOtherClueQuestion) {
    StartClueRound(0);
    const int id = LevelsLoader::CurrentClueQuestion()->id;
    Tap(*round->closeMenuButton);
    Seconds(1);
    ASSERT_EQ(LevelsLoader::ProgressionSave()->GetClueHistory(id)->amountPlayed, 1);

    // The round is set up by hand instead of through StartClueRound, so that the test can close
    // the screen after 0.6 seconds. The pattern is dereferenced directly, so the test data must
    // contain id 2.
    LevelsLoader::CurrentRoundPattern = CurrentRoundPattern(*LevelsLoader::LD->FindCluePattern(2));
    LevelsLoader::CurrentRoundIndex = 1;
    navigation.GoToNextMenu(menus::GAMEPLAY_MENU, Side::TOP, std::nullopt);
    Seconds(0.6);
    Tap(*round->closeMenuButton);
    Seconds(1);
    EXPECT_EQ(LevelsLoader::ProgressionSave()->GetClueHistory(id)->amountPlayed, 1);
    EXPECT_EQ(navigation.CurrentMenuName(), menus::MI_END_MENU);
}

} // namespace
} // namespace tavik
