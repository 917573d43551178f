/*
 * Checks the arithmetic that turns a tutorial step into its round and into the step where a left
 * tutorial resumes. The model is built from two counts, quiz rounds and scripts, and its
 * boundaries follow from them. A table covers the shipped counts, and a second test uses smaller
 * ones so that no boundary can be fixed at the shipped values.
 */
#include "tutorial/FTUEStepIndex.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

struct StepCase {
    int index;
    RoundType type;
    // Starts again at 0 with the clue rounds. The secret step 11 gives 11 - 6 = 5, one past the
    // last clue round.
    int roundIndex;
    int resumeStep;
    bool clue;
    bool secret;
};

// The shipped tutorial: six quiz rounds, five clue rounds, the secret word.
class FTUEStepIndexTest : public ::testing::TestWithParam<StepCase> {
protected:
    // Twelve scripts, so the last step is 11.
    FTUEStepIndex model{6, 12};
};

TEST_P(FTUEStepIndexTest, EachStepPlaysItsRound) {
    const StepCase& step = GetParam();
    EXPECT_EQ(model.RoundTypeAt(step.index), step.type);
    EXPECT_EQ(model.RoundIndexAt(step.index), step.roundIndex);
    EXPECT_EQ(model.ResumeStep(step.index), step.resumeStep);
    EXPECT_EQ(model.IsClueStep(step.index), step.clue);
    EXPECT_EQ(model.IsSecretStep(step.index), step.secret);
}

INSTANTIATE_TEST_SUITE_P(Steps, FTUEStepIndexTest,
                         ::testing::Values(
                             // The quiz rounds are the steps themselves.
                             StepCase{0, RoundType::QUIZZ, 0, 0, false, false},
                             StepCase{2, RoundType::QUIZZ, 2, 2, false, false},
                             StepCase{5, RoundType::QUIZZ, 5, 5, false, false},
                             // The clue rounds start at N.
                             StepCase{6, RoundType::CLUE, 0, 6, true, false},
                             StepCase{8, RoundType::CLUE, 2, 8, true, false},
                             StepCase{10, RoundType::CLUE, 4, 10, true, false},
                             // The secret word resumes on the last clue round.
                             StepCase{11, RoundType::CLUE, 5, 10, false, true}));

TEST(FTUEStepIndex, BoundariesFollowTheLevelsQuizCountAndTheScriptCount) {
    // Three quiz rounds and nine scripts: clue steps run from 3 to 7, and the secret word is 8.
    const FTUEStepIndex shorter(3, 9);
    EXPECT_EQ(shorter.FirstClueStep(), 3);
    EXPECT_EQ(shorter.LastClueStep(), 7);
    EXPECT_EQ(shorter.SecretStep(), 8);
    EXPECT_EQ(shorter.RoundIndexAt(2), 2);
    EXPECT_EQ(shorter.RoundIndexAt(3), 0);
    EXPECT_EQ(shorter.ResumeStep(8), 7);
    EXPECT_FALSE(shorter.IsClueStep(2));
    EXPECT_TRUE(shorter.IsClueStep(7));
}

} // namespace
} // namespace tavik
