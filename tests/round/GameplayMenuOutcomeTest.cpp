/*
 * Plays one quiz round to its end in each of the ways it can finish here and compares the traces
 * it leaves. A row of the table names the way to play and the expected results; PlayRound turns
 * the first into taps, typing, time or a pause. The single test then checks the level's progress,
 * the lives, the stored save, the parameters given to the end screen, the chosen reward and the
 * analytics events. The order of its resets decides which events and logs count as the round's
 * own.
 */
#include "content/ProgressionSaver.h"
#include "tests/round/RoundScreenFixture.h"

namespace tavik {
namespace {

using testing::RoundTestContent;

// Only the two ways that contain an answer read the row's typed text; the other rows leave it
// empty.
enum class Play { Answer, RevealThenAnswer, TimeOut, ExhaustGauge, Quit, LeaveApp };

// The rows fill this by position, so adding or moving a field means changing each row of the
// table.
struct OutcomeCase {
    const char* name;
    int roundIndex;
    Play play;
    const char* typed;
    RoundState roundState;
    // True in the rows where an answer was judged, even a refused one; false where the round ended
    // without an answer, so that the question is not used up.
    bool questionDone;
    // Compared with the lives counted before the round starts. In the table it is 1 in each row
    // that ends in MISS and 0 in each that ends in DONE.
    int livesLost;
    bool hasWin;
    // -1: the points of the gauge at the answer, whatever they are.
    int points;
    // Holds a text only in the rows that end without an answer. A refused answer expects nullopt,
    // so the end screen must not receive a reason for it.
    std::optional<std::string> loseReason;
    // The reward step chosen for the end screen ("" for none).
    const char* reward;
    // The analytics progression events of the round, each the start of the line recorded.
    std::vector<std::string> progressions;
};

void PrintTo(const OutcomeCase& c, std::ostream* out) {
    *out << c.name;
}

class GameplayMenuOutcome : public testing::RoundScreenFixture,
                            public ::testing::WithParamInterface<OutcomeCase> {
protected:
    // Expects a round already playing, and leaves it ended with the end screen current.
    void PlayRound(const OutcomeCase& c) {
        switch (c.play) {
        case Play::Answer:
            Answer(c.typed);
            break;
        case Play::RevealThenAnswer:
            Tap(*round->MoreRingButton);
            // Lets the penalty's animation finish, so that the answer is judged on the reduced
            // gauge: 100 points less 50 % leaves 50.
            Seconds(0.6);
            Answer(c.typed);
            break;
        case Play::TimeOut:
            // Used with round 0, which runs on a timer; 61 seconds outlast it.
            CoarseSeconds(61);
            break;
        case Play::ExhaustGauge:
            // Two reveals of 50 % each empty the round's 100 points.
            Tap(*round->MoreRingButton);
            Seconds(0.6);
            Tap(*round->MoreRingButton);
            Seconds(0.6);
            break;
        case Play::Quit:
            Tap(*round->closeMenuButton);
            break;
        case Play::LeaveApp:
            // A pause is how the game learns that the player left the app; the frame after it lets
            // the round react.
            scene.NotifyPause(true);
            Frames(1);
            break;
        }
    }
};

TEST_P(GameplayMenuOutcome, WritesTheRoundAndHandsTheResultToTheEndScreen) {
    const OutcomeCase& c = GetParam();
    const QuizzQuestion question =
        RoundTestContent::Question(1001, "ÉLÉPHANT", {"É", "LÉ", "PHANT"});
    // Read before the start, so that a life taken at any moment of the round is counted.
    const int livesBefore = Lives();
    // Cleared before the start because the "Start" event belongs to the expected list.
    services.analytics.progressions.clear();
    StartQuizzRound(c.roundIndex, question);
    ASSERT_TRUE(round->IsPlaying());
    // Cleared after the start, so that the "Saving..." looked for below must come from the end of
    // the round.
    logs.Clear();

    PlayRound(c);

    EXPECT_TRUE(round->HasEnded());
    EXPECT_EQ(navigation.CurrentMenuName(), menus::MQ_END_MENU);
    const auto& rounds = Level().quizzListUnlocked;
    EXPECT_EQ(rounds[static_cast<std::size_t>(c.roundIndex)], c.roundState);
    // The next round opens after a miss as well as after a win. The last round has no next one,
    // and the test skips the check.
    if (c.roundIndex + 1 < static_cast<int>(rounds.size())) {
        EXPECT_EQ(rounds[static_cast<std::size_t>(c.roundIndex) + 1], RoundState::PLAY);
    }
    EXPECT_EQ(QuestionDone(question.id), c.questionDone);
    EXPECT_EQ(Lives(), livesBefore - c.livesLost);

    // What was stored is what the game holds.
    EXPECT_TRUE(logs.Contains("Saving..."));
    std::string error;
    const auto stored =
        ProgressionSaver::Parse(services.store.GetString(prefs::PLAYER_PROGRESSION_SAVE), error);
    // Stops here when the save cannot be parsed, as the next line dereferences it.
    ASSERT_TRUE(stored.has_value()) << error;
    EXPECT_EQ(*stored, *LevelsLoader::ProgressionSave());

    const OptionalParameters& table = Screen(menus::MQ_END_MENU).received;
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ(GetParameter<bool>(table, params::HAS_WIN), c.hasWin);
    const auto points = GetParameter<int>(table, params::POINTS);
    ASSERT_TRUE(points.has_value());
    if (c.points >= 0) {
        EXPECT_EQ(*points, c.points);
    } else {
        // On a timed round the points at the answer depend on the elapsed time, so the row only
        // asks that some are left.
        EXPECT_GT(*points, 0);
    }
    EXPECT_EQ(GetParameter<std::string>(table, params::LOSE_REASON), c.loseReason);
    EXPECT_EQ(roundRefreshes, 1);
    EXPECT_EQ(RewardManager::PeekCurrentReward().name, c.reward);
    const auto& recorded = services.analytics.progressions;
    // The loop below indexes both lists, so their sizes must agree first. This also catches a
    // surplus event: the rows for quitting and leaving the app expect a start and no "Fail".
    ASSERT_EQ(recorded.size(), c.progressions.size());
    for (std::size_t i = 0; i < recorded.size(); ++i) {
        // Comparing only the start lets a timed row end in "Quizz0 " with a space, whatever points
        // follow.
        EXPECT_TRUE(recorded[i].starts_with(c.progressions[i])) << recorded[i];
    }
}

// Most rows play round 1, whose gauge moves only through penalties, so their points are exact;
// rounds 0 and 2 use -1 when answered. The reward follows the gauge and not the verdict: a refused
// answer at 100 points still gets "2key", while an accepted one at 50 gets none. The last argument
// builds each test's name from the row, so names must be unique and use only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, GameplayMenuOutcome,
    ::testing::Values(
        OutcomeCase{"Accepted",
                    1,
                    Play::Answer,
                    "ÉLÉPHANT",
                    RoundState::DONE,
                    true,
                    0,
                    true,
                    100,
                    std::nullopt,
                    "2key",
                    {"Start Level0 Quizz1", "Complete Level0 Quizz1 100"}},
        // One wrong letter at the end: distance 0.05.
        OutcomeCase{"AcceptedByTolerance",
                    1,
                    Play::Answer,
                    "ÉLÉPHANR",
                    RoundState::DONE,
                    true,
                    0,
                    true,
                    100,
                    std::nullopt,
                    "2key",
                    {"Start Level0 Quizz1", "Complete Level0 Quizz1 100"}},
        // Accents are not folded: two missing accents in eight letters are too many.
        OutcomeCase{"MissingAccentsRefused",
                    1,
                    Play::Answer,
                    "ELEPHANT",
                    RoundState::MISS,
                    true,
                    1,
                    false,
                    100,
                    std::nullopt,
                    "2key",
                    {"Start Level0 Quizz1", "Fail Level0 Quizz1 100"}},
        OutcomeCase{"Refused",
                    1,
                    Play::Answer,
                    "GIRAFE",
                    RoundState::MISS,
                    true,
                    1,
                    false,
                    100,
                    std::nullopt,
                    "2key",
                    {"Start Level0 Quizz1", "Fail Level0 Quizz1 100"}},
        // Half the gauge is under every step but the last, which is never chosen.
        OutcomeCase{"AcceptedAfterARevealAtHalfTheGauge",
                    1,
                    Play::RevealThenAnswer,
                    "ÉLÉPHANT",
                    RoundState::DONE,
                    true,
                    0,
                    true,
                    50,
                    std::nullopt,
                    "",
                    {"Start Level0 Quizz1", "Complete Level0 Quizz1 50"}},
        OutcomeCase{"AcceptedOnTheTimer",
                    0,
                    Play::Answer,
                    "ÉLÉPHANT",
                    RoundState::DONE,
                    true,
                    0,
                    true,
                    -1,
                    std::nullopt,
                    "2key",
                    {"Start Level0 Quizz0", "Complete Level0 Quizz0 "}},
        OutcomeCase{"LastRoundAccepted",
                    2,
                    Play::Answer,
                    "ÉLÉPHANT",
                    RoundState::DONE,
                    true,
                    0,
                    true,
                    -1,
                    std::nullopt,
                    "2key",
                    {"Start Level0 Quizz2", "Complete Level0 Quizz2 "}},
        OutcomeCase{"TimeOut",
                    0,
                    Play::TimeOut,
                    "",
                    RoundState::MISS,
                    false,
                    1,
                    false,
                    0,
                    "Temps écoulé\nVous perdez une vie",
                    "",
                    {"Start Level0 Quizz0", "Fail Level0 Quizz0 0"}},
        OutcomeCase{"GaugeExhausted",
                    1,
                    Play::ExhaustGauge,
                    "",
                    RoundState::MISS,
                    false,
                    1,
                    false,
                    0,
                    "Vous avez épuisé toute votre jauge\nVous perdez une vie",
                    "",
                    {"Start Level0 Quizz1", "Fail Level0 Quizz1 0"}},
        OutcomeCase{"Quit",
                    1,
                    Play::Quit,
                    "",
                    RoundState::MISS,
                    false,
                    1,
                    false,
                    0,
                    "Vous avez abandonné\nVous perdez une vie",
                    "",
                    {"Start Level0 Quizz1"}},
        OutcomeCase{"AppLeft",
                    1,
                    Play::LeaveApp,
                    "",
                    RoundState::MISS,
                    false,
                    1,
                    false,
                    0,
                    "Vous ne pouvez pas sortir du jeu pendant une question\nVous perdez une vie",
                    "",
                    {"Start Level0 Quizz1"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tavik
