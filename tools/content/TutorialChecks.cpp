/*
 * Checks that the tutorial's single level still fits the scripts written for its rounds.
 * CheckTutorial tests the number of levels and rounds, then hands the first level to
 * CheckQuizRounds and CheckClueRounds. The quiz side first replays the fixed draw, so that a
 * round's pattern can be tested together with the question it will get. The clue side tests the
 * timer round, then the clues of each secret word the level's category can give. Findings go to
 * the context as level-file or database problems, and one finding does not stop the later checks.
 */
#include "tools/content/ContentChecks.h"
#include "tools/content/ContentLimits.h"
#include "tools/content/RecordNames.h"

#include <algorithm>
#include <set>

namespace tavik::contenttool {

namespace {

// Rounds whose scripts rely on the question or the pattern.
constexpr std::size_t QUIZ_HIDDEN_RINGS = 0;
// Positions count from zero: 2 is the third round, 4 the fifth, and 3 below the fourth clue round.
constexpr std::size_t QUIZ_CLUE_BONUS = 2;
constexpr std::size_t QUIZ_LETTER_BONUS = 4;
constexpr std::size_t CLUE_TIMER = 3;
// The first clue rounds lead the player's hand ring by ring, matching rings by syllable.
constexpr std::size_t CLUE_ROUNDS_WITH_HAND = 2;

// While the tutorial runs the quiz draw is fixed: the undone question of the round's difficulty
// with the smallest id, in list order among equal ids.
std::vector<std::optional<std::size_t>> TutorialQuizzDraws(const CheckContext& context,
                                                           const Sequence& level) {
    const std::vector<QuizzQuestion>& questions = context.set.design.database.quizzQuestions;
    // Holds positions rather than ids, since two questions may share an id and each must still be
    // drawn in its turn.
    std::set<std::size_t> done;
    std::vector<std::optional<std::size_t>> draws;
    for (int id : level.quizzList) {
        const QuizzCategory* pattern = context.index.QuizzPattern(id);
        std::optional<std::size_t> pick;
        // An unknown pattern skips the loop and leaves the pick empty.
        for (std::size_t q = 0; pattern != nullptr && q < questions.size(); ++q) {
            // The strict comparison keeps the earlier of two equal ids. With ids 7, 3, 3 in one
            // difficulty, three rounds draw positions 1, 2 and then 0.
            if (questions[q].difficulty == pattern->roundDifficulty && done.count(q) == 0 &&
                (!pick || questions[q].id < questions[*pick].id)) {
                pick = q;
            }
        }
        if (pick) {
            done.insert(*pick);
        }
        // Pushed even when empty, so that draws[r] stays the draw of quizzList[r].
        draws.push_back(pick);
    }
    return draws;
}

// Ids that the index does not know count as not offered.
bool Offers(const CheckContext& context, const RoundCategory& pattern, std::string_view name) {
    return std::any_of(pattern.roundBonusesType.begin(), pattern.roundBonusesType.end(),
                       [&](int id) {
                           const Bonus* bonus = context.index.BonusOf(id);
                           return bonus != nullptr && bonus->name == name;
                       });
}

// One round with what it will play. The pattern is null when the round is past the list's end or
// its id is unknown; the question is null when no undone question of the difficulty is left. Both
// point into the content, so they must not outlive it.
struct QuizRound {
    std::string field;
    const QuizzCategory* pattern = nullptr;
    const QuizzQuestion* question = nullptr;
    std::string questionName;
};

void CheckQuizRounds(const CheckContext& context, const std::string& record,
                     const Sequence& level) {
    const std::vector<QuizzQuestion>& questions = context.set.design.database.quizzQuestions;
    const std::vector<std::optional<std::size_t>> draws = TutorialQuizzDraws(context, level);
    auto round = [&](std::size_t r) {
        QuizRound result;
        // CheckTutorial goes on after reporting a wrong round count, so the list may be too short
        // here. The empty result has a null pattern, which skips that round's checks.
        if (r >= level.quizzList.size()) {
            return result;
        }
        result.field = Indexed("quizzList", r);
        result.pattern = context.index.QuizzPattern(level.quizzList[r]);
        if (draws[r]) {
            result.question = &questions[*draws[r]];
            result.questionName = QuizzQuestionName(context.set, *draws[r], *result.question);
        }
        return result;
    };
    auto problem = [&](const QuizRound& quiz, const std::string& reason) {
        context.LevelFileProblem(record, quiz.field + ": " + reason);
    };

    const QuizRound first = round(QUIZ_HIDDEN_RINGS);
    if (first.pattern != nullptr) {
        // At least one ring must stay hidden: with 3 rings, 3 shown at start is reported and 2
        // passes.
        if (first.question != nullptr &&
            first.pattern->RingsShownAtStart(static_cast<int>(first.question->roundRings.size())) >=
                static_cast<int>(first.question->roundRings.size())) {
            problem(first, "the first quiz round asks for hidden rings, but " + first.questionName +
                               " has " + std::to_string(first.question->roundRings.size()) +
                               " rings and quizzAvailableRingBegin is " +
                               std::to_string(first.pattern->quizzAvailableRingBegin));
        }
        // Depends on the pattern alone, so it is tested even when no question could be drawn, and
        // one round can give both reports.
        if (first.pattern->quizzRingHelp < 1) {
            problem(first, "the first quiz round asks for a ring, but quizzRingHelp is " +
                               std::to_string(first.pattern->quizzRingHelp));
        }
    }
    const QuizRound third = round(QUIZ_CLUE_BONUS);
    if (third.pattern != nullptr) {
        if (!Offers(context, *third.pattern, BONUS_CLUE)) {
            problem(third, "the third quiz round teaches \"BonusClue\", which its pattern does "
                           "not offer");
        }
        // The extra hint is the second entry of roundListIndices. The size is tested first to keep
        // the access in range, and an empty text counts as no hint.
        if (third.question != nullptr && (third.question->roundListIndices.size() < 2 ||
                                          third.question->roundListIndices[1].empty())) {
            problem(third, "the third quiz round shows an extra hint, which " + third.questionName +
                               " does not have");
        }
    }
    const QuizRound fifth = round(QUIZ_LETTER_BONUS);
    if (fifth.pattern != nullptr && !Offers(context, *fifth.pattern, BONUS_LETTER)) {
        problem(fifth, "the fifth quiz round teaches \"BonusLetter\", which its pattern does not "
                       "offer");
    }
}

void CheckClueRounds(const CheckContext& context, const std::string& record,
                     const Sequence& level) {
    // The list must hold at least four rounds before position 3 is read.
    if (level.clueList.size() > CLUE_TIMER) {
        const ClueCategory* pattern = context.index.CluePattern(level.clueList[CLUE_TIMER]);
        if (pattern != nullptr && !pattern->roundUseTimer) {
            context.LevelFileProblem(record, Indexed("clueList", CLUE_TIMER) +
                                                 ": the fourth clue round explains the timer, "
                                                 "which its pattern does not use");
        }
    }
    // Without a known category there is no difficulty to select secret words by, so the clue tests
    // below cannot run.
    const SecretCategory* category = context.index.SecretCategoryOf(level.secretWordCategory);
    if (category == nullptr) {
        return;
    }
    const Database& database = context.set.design.database;
    // Goes through all secret words of the category's difficulty, unlike the quiz side, which
    // follows one fixed draw.
    for (const SecretQuestion& secret : database.secretQuestions) {
        if (secret.difficulty != category->roundDifficulty) {
            continue;
        }
        // These are positions in clueQuestions, in the index's order; the first two stand for the
        // rounds with the hand.
        const std::vector<std::size_t>& clues = context.index.CluesOf(secret.secretWordId);
        for (std::size_t k = 0; k < clues.size() && k < CLUE_ROUNDS_WITH_HAND; ++k) {
            const ClueQuestion& clue = database.clueQuestions[clues[k]];
            std::set<std::string> seen;
            for (const Ring& ring : clue.roundRings) {
                // insert gives false in second when the syllable is already there: MA, MI, MA is
                // reported at the third ring.
                if (!seen.insert(ring.syllab).second) {
                    context.DatabaseProblem(ClueQuestionName(context.set, clues[k], clue),
                                            "repeats the syllable \"" + ring.syllab +
                                                "\": the tutorial's hand leads through the rings "
                                                "by syllable");
                    // One report per clue is enough, even if several syllables repeat.
                    break;
                }
            }
        }
    }
}

} // namespace

void CheckTutorial(const CheckContext& context) {
    const std::vector<Sequence>& levels = context.set.design.sequences;
    if (levels.size() != 1) {
        context.LevelFileProblem("sequences", "holds " + std::to_string(levels.size()) +
                                                  " levels, the tutorial plays exactly one");
    }
    // Only an empty list ends the check. With two or more levels the count is reported above and
    // the first level is still examined.
    if (levels.empty()) {
        return;
    }
    const Sequence& level = levels[0];
    const std::string record = LevelName(0, level);
    if (level.quizzList.size() != TUTORIAL_QUIZ_ROUNDS) {
        context.LevelFileProblem(record, "quizzList has " + std::to_string(level.quizzList.size()) +
                                             " rounds, the tutorial's scripts are written for " +
                                             std::to_string(TUTORIAL_QUIZ_ROUNDS));
    }
    if (level.clueList.size() != TUTORIAL_CLUE_ROUNDS) {
        context.LevelFileProblem(record, "clueList has " + std::to_string(level.clueList.size()) +
                                             " rounds, the tutorial's scripts are written for " +
                                             std::to_string(TUTORIAL_CLUE_ROUNDS));
    }
    CheckQuizRounds(context, record, level);
    CheckClueRounds(context, record, level);
}

} // namespace tavik::contenttool
