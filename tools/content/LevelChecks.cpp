/*
 * Checks each level for round counts, per-round arrays and points, then the numbering of the
 * levels as a whole. The lengths of a level's quiz and clue lists are the measure that its points
 * and penalty arrays are held against. Problems are logged under the level's name, or under the
 * whole list when no single level is at fault. One finding does not stop the next check, so a
 * level can be reported several times.
 */
#include "tools/content/ContentChecks.h"
#include "tools/content/ContentLimits.h"
#include "tools/content/RecordNames.h"

#include <map>

namespace tavik::contenttool {

namespace {

// Both limits are themselves allowed counts.
void CheckRoundCount(const CheckContext& context, const std::string& record, const char* list,
                     std::size_t rounds) {
    if (rounds < MIN_ROUNDS_PER_LEVEL || rounds > MAX_ROUNDS_PER_LEVEL) {
        context.LevelFileProblem(record, std::string(list) + " has " + std::to_string(rounds) +
                                             " rounds, expected " +
                                             std::to_string(MIN_ROUNDS_PER_LEVEL) + " to " +
                                             std::to_string(MAX_ROUNDS_PER_LEVEL));
    }
}

// Every round reads its entry of the per-round arrays: they must be exactly as long as its list.
void CheckPerRound(const CheckContext& context, const std::string& record, const char* field,
                   std::size_t entries, const char* kind, std::size_t rounds) {
    if (entries != rounds) {
        context.LevelFileProblem(record, std::string(field) + " has " + std::to_string(entries) +
                                             " entries for " + std::to_string(rounds) + " " + kind +
                                             " rounds");
    }
}

// Looks at the entries that exist, whatever their number; an empty list passes here and is left to
// CheckPerRound.
void CheckPoints(const CheckContext& context, const std::string& record, const char* field,
                 const std::vector<int>& points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i] <= 0) {
            context.LevelFileProblem(record, Indexed(field, i) + " is " +
                                                 std::to_string(points[i]) +
                                                 ": a round's full gauge must be above 0");
        }
    }
}

void CheckLevel(const CheckContext& context, std::size_t index, const Sequence& level) {
    const std::string record = LevelName(index, level);
    CheckRoundCount(context, record, "quizzList", level.quizzList.size());
    CheckRoundCount(context, record, "clueList", level.clueList.size());

    const std::size_t quizzes = level.quizzList.size();
    const std::size_t clues = level.clueList.size();
    CheckPerRound(context, record, "pointsList.quizzPoints", level.pointsList.quizzPoints.size(),
                  "quiz", quizzes);
    CheckPerRound(context, record, "pointsList.cluePoints", level.pointsList.cluePoints.size(),
                  "clue", clues);
    CheckPerRound(context, record, "penaltyList.penaltiesQuizz",
                  level.penaltyList.penaltiesQuizz.size(), "quiz", quizzes);
    CheckPerRound(context, record, "penaltyList.penaltiesClue",
                  level.penaltyList.penaltiesClue.size(), "clue", clues);
    CheckPoints(context, record, "pointsList.quizzPoints", level.pointsList.quizzPoints);
    CheckPoints(context, record, "pointsList.cluePoints", level.pointsList.cluePoints);
    // Unlike a round's points, the secret word's may be 0.
    if (level.pointsList.secretPoints < 0) {
        context.LevelFileProblem(record, "pointsList.secretPoints is " +
                                             std::to_string(level.pointsList.secretPoints) +
                                             ", below 0");
    }

    // Each clue round won lowers the secret word's points by the secret penalty.
    if (const Penalty* penalty = context.index.PenaltyOf(level.penaltyList.penaltySecret)) {
        // Multiplied as long long, since a percentage from the file times the number of rounds
        // could overflow an int. A penalty of 30 passes with three clue rounds, at 90, and is
        // reported with four, at 120; exactly 100 is allowed because the score then ends at 0.
        const long long taken =
            static_cast<long long>(penalty->quizzRingPercent) * static_cast<long long>(clues);
        if (taken > 100) {
            context.LevelFileProblem(
                record, "penaltyList.penaltySecret: penalty " + std::to_string(penalty->id) +
                            " takes " + std::to_string(penalty->quizzRingPercent) +
                            " % per clue round won, so with " + std::to_string(clues) +
                            " clue rounds the secret word can score below 0");
        }
    }
}

// Both ends are included, and a gap of one number gets the singular wording.
std::string MissingNumbers(int from, int to) {
    if (from == to) {
        return "numSequence " + std::to_string(from) + " is missing";
    }
    return "numSequence " + std::to_string(from) + " to " + std::to_string(to) + " are missing";
}

// Makes two passes. The first compares levels in list order to find repeats, negative numbers and
// wrong order; the second goes through the distinct numbers in rising order to find gaps.
void CheckNumbering(const CheckContext& context) {
    const std::vector<Sequence>& levels = context.set.design.sequences;
    // Returns early because an empty list has no numbers in which a gap could show.
    if (levels.empty()) {
        context.LevelFileProblem("sequences", "holds no level");
        return;
    }
    // An ordered map, because the gap search below needs the numbers in rising order and each one
    // once.
    std::map<int, std::size_t> first;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const int number = levels[i].numSequence;
        const std::string record = LevelName(i, levels[i]);
        const auto [found, inserted] = first.try_emplace(number, i);
        if (!inserted) {
            context.LevelFileProblem(record, "duplicate numSequence " + std::to_string(number) +
                                                 " (first used by " +
                                                 Indexed("sequences", found->second) + ")");
        }
        if (number < 0) {
            context.LevelFileProblem(record,
                                     "numSequence " + std::to_string(number) + " is below 0");
        }
        // Compares with the level just before, not with the highest so far: 0, 5, 2, 3 reports the
        // 2 but not the 3. Equal neighbours are not out of order, since the duplicate check has
        // already reported them.
        if (i > 0 && number < levels[i - 1].numSequence) {
            context.LevelFileProblem(record, "comes after numSequence " +
                                                 std::to_string(levels[i - 1].numSequence) +
                                                 ": levels are listed in number order");
        }
    }
    // The lowest number not yet accounted for. For levels 0, 1 and 4 it stands at 2 when 4 comes
    // up, so 2 to 3 are reported missing. A list starting at 1 is reported for lacking 0.
    long long expected = 0;
    for (const auto& [number, position] : first) {
        // Already reported in the first pass; counting it would move the expected start away from
        // 0.
        if (number < 0) {
            continue;
        }
        if (number > expected) {
            context.LevelFileProblem("sequences",
                                     MissingNumbers(static_cast<int>(expected), number - 1) +
                                         ": levels are numbered from 0 without gaps");
        }
        // Widened before adding, because the largest int plus 1 would overflow. The cast back to
        // int above holds, as expected is below an int there.
        expected = static_cast<long long>(number) + 1;
    }
}

} // namespace

// An unfit level does not keep the numbering from being checked, and an empty list reaches
// CheckNumbering, which reports it.
void CheckLevels(const CheckContext& context) {
    const std::vector<Sequence>& levels = context.set.design.sequences;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        CheckLevel(context, i, levels[i]);
    }
    CheckNumbering(context);
}

} // namespace tavik::contenttool
