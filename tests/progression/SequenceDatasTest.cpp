/*
 * Checks the answers a SequenceDatas derives from its quiz and clue states: which clue round comes
 * next, how far the level has progressed and whether its secret or its clue rounds are available.
 * The Level helper builds an entry from bare state lists, so these queries need no content. The
 * last test also needs the services and LevelsLoader's static current sequence, because a refusal
 * can be reported to analytics with both objects in the message.
 */
#include "progression/SequenceDatas.h"

#include "content/LevelsLoader.h"
#include "progression/IndexOutOfRangeError.h"
#include "tests/support/TestServices.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

constexpr auto N = RoundState::NOT_AVAILABLE;
constexpr auto D = RoundState::DONE;
constexpr auto M = RoundState::MISS;
constexpr auto L = RoundState::LOCK;
constexpr auto P = RoundState::PLAY;

// "DDL" for DONE, DONE, LOCK: readable case names.
std::string Letters(const std::vector<RoundState>& states) {
    std::string text;
    for (auto state : states) {
        // The enum's values start at -1, hence the added one. The letters follow the numeric order
        // of the enum, so a change to that order must be repeated here.
        text += "UNDMLP"[static_cast<int>(state) + 1];
    }
    return text;
}

SequenceDatas Level(std::vector<RoundState> quiz, std::vector<RoundState> clue,
                    bool isDone = false) {
    SequenceDatas level;
    level.quizzListUnlocked = std::move(quiz);
    level.clueListUnlocked = std::move(clue);
    level.isDone = isDone;
    return level;
}

TEST(SequenceDatas, ANewEntryHasNoSecretWordAndIsLocked) {
    const SequenceDatas level;
    EXPECT_EQ(level.secretWordId, -1);
    EXPECT_TRUE(level.isLocked);
}

// The result is a code, not a flag: 2 while fewer than two clues are won, 1 from two wins on, and
// 0 once the level is done, whatever its clues say.
TEST(SequenceDatas, CanDisplaySecretOnceTwoCluesAreWon) {
    EXPECT_EQ(Level({}, {D, P, L}).CanDisplaySecret(), 2);
    EXPECT_EQ(Level({}, {D, L, D}).CanDisplaySecret(), 1);
    EXPECT_EQ(Level({}, {D, D, D}).CanDisplaySecret(), 1);
    EXPECT_EQ(Level({}, {D, D, P}, true).CanDisplaySecret(), 0);
    EXPECT_EQ(Level({}, {D, D, D}).NbClueSucceeded(), 3);
}

struct NextClueCase {
    std::vector<RoundState> clues;
    int start;
    int expected;
};

class NextClueRoundUncompleted : public ::testing::TestWithParam<NextClueCase> {};

TEST_P(NextClueRoundUncompleted, LooksAfterTheStartThenWrapsRound) {
    const auto& c = GetParam();
    EXPECT_EQ(Level({}, c.clues).NextClueRoundUncompleted(c.start), c.expected);
}

// In {D, P, L} from 2 nothing follows the start, so the search goes on at 0, passes the won clue
// and stops at 1. A start of -1 examines the list from its beginning, and -1 as a result means
// that no other round is open.
INSTANTIATE_TEST_SUITE_P(
    Cases, NextClueRoundUncompleted,
    ::testing::Values(NextClueCase{{D, D, L}, 1, 2}, NextClueCase{{L, D, D}, 1, 0},
                      NextClueCase{{D, D, D}, 1, -1},
                      NextClueCase{{P, D, D}, 0, -1}, // the start is skipped
                      NextClueCase{{D, P, L}, 2, 1}, NextClueCase{{L, L, P}, -1, 0}),
    [](const auto& info) {
        // A minus sign is not allowed in a test name, so -1 is written as None.
        return Letters(info.param.clues) + "After" +
               (info.param.start < 0 ? "None" : std::to_string(info.param.start));
    });

struct LastClueCase {
    std::vector<RoundState> clues;
    int expected;
};

class LastClueRoundCompleted : public ::testing::TestWithParam<LastClueCase> {};

TEST_P(LastClueRoundCompleted, TheHighestWonPositionAboveZero) {
    EXPECT_EQ(Level({}, GetParam().clues).LastClueRoundCompleted(), GetParam().expected);
}

// When no position above zero is won, the answer is the last position, as in {L, L, L, L}, which
// gives 3.
INSTANTIATE_TEST_SUITE_P(Cases, LastClueRoundCompleted,
                         ::testing::Values(LastClueCase{{D, D, P}, 1}, LastClueCase{{P, P, D}, 2},
                                           LastClueCase{{D, P, P}, 2}, // position 0 not examined
                                           LastClueCase{{L, L, L, L}, 3}),
                         [](const auto& info) { return Letters(info.param.clues); });

TEST(SequenceDatas, ProgressionCountsPlayedQuizRoundsWonCluesAndTheSecretWord) {
    // The whole is three quiz rounds, three clues and the secret word, so 7. DONE and MISS both
    // count as played, which gives two quiz rounds plus one won clue.
    EXPECT_FLOAT_EQ(Level({D, M, P}, {D, L, L}).GetLevelProgressionPercentage(), 3.0f / 7.0f);
    EXPECT_FLOAT_EQ(Level({N, N, N}, {L, L, L}).GetLevelProgressionPercentage(), 0.0f);
    // A level marked done counts as complete even with rounds still open; adding up its parts
    // would give only 1/3.
    EXPECT_FLOAT_EQ(Level({P}, {L}, true).GetLevelProgressionPercentage(), 1.0f);
}

TEST(SequenceDatas, ShuffledIndexOutsideTheOrderIsAnIndexFailure) {
    SequenceDatas level;
    level.clueListOrder = {2, 0, 1};
    EXPECT_EQ(level.GetClueShuffledIndex(0), 2);
    EXPECT_THROW(level.GetClueShuffledIndex(3), IndexOutOfRangeError);
}

TEST(SequenceDatas, ClueRoundsWaitForEveryQuizRoundToBePlayed) {
    testing::TestServices services;
    LevelsLoader loader;
    LevelsLoader::CurrentSequence.numSequence = 4;

    // The flag asks for a refusal to be reported. Neither a granted request with it nor a refused
    // one without it may leave an error behind.
    EXPECT_TRUE(Level({D, M, D}, {}).CanPlayClueRounds(true));
    EXPECT_FALSE(Level({D, P, N}, {}).CanPlayClueRounds(false));
    EXPECT_TRUE(services.analytics.errors.empty());

    auto level = Level({D, P, N}, {L});
    level.numSequence = 4;
    EXPECT_FALSE(level.CanPlayClueRounds(true));
    ASSERT_EQ(services.analytics.errors.size(), 1u);
    EXPECT_EQ(services.analytics.errors[0].severity, ErrorSeverity::Debug);
    // ordered_json keeps the keys in the order they were written, so the comparison also fixes the
    // field order of both objects.
    EXPECT_EQ(services.analytics.errors[0].message,
              "currentSequence" + nlohmann::ordered_json(LevelsLoader::CurrentSequence).dump() +
                  "\ncurrentSequenceDatas : " + nlohmann::ordered_json(level).dump());
    EXPECT_EQ(services.analytics.errors[0].message.substr(0, 30),
              "currentSequence{\"numSequence\":");
}

} // namespace
} // namespace tavik
