#pragma once

#include "tools/content/ContentIndex.h"
#include "tools/content/ContentSet.h"
#include "tools/content/Problem.h"

#include <string>

namespace tavik::contenttool {

// What every family of checks works on: one content set, its lookups and the log of faults.
struct CheckContext {
    const ContentSet& set;
    const ContentIndex& index;
    ProblemLog& log;

    void LevelFileProblem(const std::string& record, const std::string& reason) const {
        log.Add(set.levelFile, record, reason);
    }
    void DatabaseProblem(const std::string& record, const std::string& reason) const {
        log.Add(set.databaseFile, record, reason);
    }
};

// Duplicate keys in every list, and every id a level, pattern or clue names.
void CheckIdentities(const CheckContext& context);
// Round counts, per-round points and penalties, and the numbering of the levels.
void CheckLevels(const CheckContext& context);
// Round patterns, secret-word patterns, penalties, reward patterns and bonus types.
void CheckPatterns(const CheckContext& context);
// Answers, rings and texts of the questions and secret words.
void CheckQuestions(const CheckContext& context);
// Quiz rounds whose rings shown at the start already spell the answer.
void CheckRingsAtStart(const CheckContext& context);
// Tips whose pronoun belies the answer's gender, hints that give the root of the answer or of the
// secret word away, and facts
// the quiz and clue banks both tell word for word.
void CheckWording(const CheckContext& context);
// Enough questions, secret words and clues, with enough rings, for every level to be played.
void CheckPlaythrough(const CheckContext& context);
// What the tutorial's step scripts expect of the tutorial level.
void CheckTutorial(const CheckContext& context);

} // namespace tavik::contenttool
