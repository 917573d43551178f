/*
 * Checks that identifiers are unique and that references between records lead somewhere.
 * Duplicates are looked for first, list by list, then the ids used by levels, then those used by
 * patterns and clue questions. References are resolved through the index of the context, while
 * duplicates are found by scanning the lists themselves. Findings go to the problem log under the
 * file that holds the faulty record, and checking goes on after each one.
 */
#include "tools/content/ContentChecks.h"
#include "tools/content/RecordNames.h"

#include <unordered_map>

namespace tavik::contenttool {

namespace {

// The key function picks the number that must be unique, and the name function builds the record's
// name from its position and the record. That lets one scan serve lists of unrelated types.
template <class List, class Key, class Name>
void ReportDuplicates(const CheckContext& context, const std::string& file,
                      const std::string& listName, const List& list, const char* keyName, Key key,
                      Name name) {
    std::unordered_map<int, std::size_t> first;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const int value = key(list[i]);
        // try_emplace leaves an existing entry alone, so later repeats all point to the first use.
        // Ids 5, 7, 5, 5 give two problems, at positions 2 and 3, both naming position 0.
        const auto [found, inserted] = first.try_emplace(value, i);
        if (!inserted) {
            context.log.Add(file, name(i, list[i]),
                            std::string("duplicate ") + keyName + " " + std::to_string(value) +
                                " (first used by " + Indexed(listName, found->second) + ")");
        }
    }
}

// Tests for existence alone: an id shared by two records passes here, as ReportDuplicates covers
// that. Neither 0 nor a negative id is exempt as a way to say "none".
void ReportUnknown(const CheckContext& context, const std::string& file, const std::string& record,
                   const std::string& field, const char* what, int id, const IdMap& map) {
    if (!map.Find(id)) {
        context.log.Add(file, record, field + ": no " + what + " has id " + std::to_string(id));
    }
}

// Levels are left out because they carry a numSequence instead of an id; CheckNumbering looks for
// repeats there.
void CheckDuplicates(const CheckContext& context) {
    const LevelDesign& design = context.set.design;
    const std::string& levels = context.set.levelFile;
    const std::string& bank = context.set.databaseFile;
    // Put before the bank's list names so that a message shows the full place: with "database."
    // the list is called "database.quizzQuestions", with "" just "quizzQuestions".
    const std::string& at = context.set.databasePath;
    auto id = [](const auto& record) { return record.id; };
    ReportDuplicates(context, levels, "quizzCategories", design.quizzCategories, "id", id,
                     QuizzPatternName);
    ReportDuplicates(context, levels, "clueCategories", design.clueCategories, "id", id,
                     CluePatternName);
    ReportDuplicates(context, levels, "secretCategories", design.secretCategories, "id", id,
                     SecretCategoryName);
    ReportDuplicates(context, levels, "penalties", design.penalties, "id", id, PenaltyName);
    ReportDuplicates(context, levels, "rewards", design.rewards, "id", id, RewardPatternName);
    ReportDuplicates(context, levels, "bonuses", design.bonuses, "id", id, BonusName);
    const ContentSet& set = context.set;
    // Naming a bank record takes the content set as well, which ReportDuplicates does not pass on,
    // so the lambda captures it.
    ReportDuplicates(context, bank, at + "quizzQuestions", design.database.quizzQuestions, "id", id,
                     [&](std::size_t i, const QuizzQuestion& question) {
                         return QuizzQuestionName(set, i, question);
                     });
    ReportDuplicates(context, bank, at + "clueQuestions", design.database.clueQuestions, "id", id,
                     [&](std::size_t i, const ClueQuestion& question) {
                         return ClueQuestionName(set, i, question);
                     });
    // Clue questions refer to a secret word by secretWordId, so that is the number which has to be
    // unique here.
    ReportDuplicates(
        context, bank, at + "secretQuestions", design.database.secretQuestions, "secretWordId",
        [](const SecretQuestion& secret) { return secret.secretWordId; },
        [&](std::size_t i, const SecretQuestion& secret) {
            return SecretWordName(set, i, secret);
        });

    // Bonus types are looked up by name as well as by id, so two of them must not share a name
    // even when their ids differ.
    std::unordered_map<std::string, std::size_t> names;
    for (std::size_t i = 0; i < design.bonuses.size(); ++i) {
        const auto [found, inserted] = names.try_emplace(design.bonuses[i].name, i);
        if (!inserted) {
            context.LevelFileProblem(BonusName(i, design.bonuses[i]),
                                     "duplicate name \"" + design.bonuses[i].name +
                                         "\" (first used by " + Indexed("bonuses", found->second) +
                                         ")");
        }
    }
}

// Each list is walked over its own length. A penalty list longer or shorter than its round list is
// a matter for CheckPerRound, and the entries it does have are still resolved here.
void CheckLevelReferences(const CheckContext& context) {
    const std::string& file = context.set.levelFile;
    const ContentIndex& index = context.index;
    const std::vector<Sequence>& levels = context.set.design.sequences;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const Sequence& level = levels[i];
        const std::string record = LevelName(i, level);
        for (std::size_t r = 0; r < level.quizzList.size(); ++r) {
            ReportUnknown(context, file, record, Indexed("quizzList", r), "quiz pattern",
                          level.quizzList[r], index.QuizzPatterns());
        }
        for (std::size_t r = 0; r < level.clueList.size(); ++r) {
            ReportUnknown(context, file, record, Indexed("clueList", r), "clue pattern",
                          level.clueList[r], index.CluePatterns());
        }
        ReportUnknown(context, file, record, "secretWordCategory", "secret category",
                      level.secretWordCategory, index.SecretCategories());
        const PenaltyList& penalties = level.penaltyList;
        for (std::size_t r = 0; r < penalties.penaltiesQuizz.size(); ++r) {
            ReportUnknown(context, file, record, Indexed("penaltyList.penaltiesQuizz", r),
                          "penalty", penalties.penaltiesQuizz[r], index.Penalties());
        }
        for (std::size_t r = 0; r < penalties.penaltiesClue.size(); ++r) {
            ReportUnknown(context, file, record, Indexed("penaltyList.penaltiesClue", r), "penalty",
                          penalties.penaltiesClue[r], index.Penalties());
        }
        // The secret word has a single penalty for the level, not one per round, so the field is
        // named without an index.
        ReportUnknown(context, file, record, "penaltyList.penaltySecret", "penalty",
                      penalties.penaltySecret, index.Penalties());
    }
}

// Works for any pattern type with a rewardId and a roundBonusesType list, which quiz and clue
// patterns both have.
template <class Pattern, class Name>
void CheckRoundPatternReferences(const CheckContext& context, const std::vector<Pattern>& patterns,
                                 Name name) {
    const std::string& file = context.set.levelFile;
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        const Pattern& pattern = patterns[i];
        const std::string record = name(i, pattern);
        ReportUnknown(context, file, record, "rewardId", "reward pattern", pattern.rewardId,
                      context.index.Rewards());
        for (std::size_t j = 0; j < pattern.roundBonusesType.size(); ++j) {
            ReportUnknown(context, file, record, Indexed("roundBonusesType", j), "bonus type",
                          pattern.roundBonusesType[j], context.index.Bonuses());
        }
    }
}

// Secret categories are checked for their reward alone and so do not go through the round pattern
// check. Clue questions come last and are the one part here that is reported against the question
// bank's file.
void CheckPatternReferences(const CheckContext& context) {
    const LevelDesign& design = context.set.design;
    CheckRoundPatternReferences(context, design.quizzCategories, QuizzPatternName);
    CheckRoundPatternReferences(context, design.clueCategories, CluePatternName);
    for (std::size_t i = 0; i < design.secretCategories.size(); ++i) {
        const SecretCategory& category = design.secretCategories[i];
        ReportUnknown(context, context.set.levelFile, SecretCategoryName(i, category), "rewardId",
                      "reward pattern", category.rewardId, context.index.Rewards());
    }
    const std::vector<ClueQuestion>& clues = design.database.clueQuestions;
    for (std::size_t i = 0; i < clues.size(); ++i) {
        // A clue question whose word does not exist could never be reached through a secret word.
        if (!context.index.SecretWord(clues[i].secretWordId)) {
            context.DatabaseProblem(ClueQuestionName(context.set, i, clues[i]),
                                    "secretWordId: no secret word has id " +
                                        std::to_string(clues[i].secretWordId));
        }
    }
}

} // namespace

// The order of the calls sets the order in which the problems are logged. None of the three
// depends on another having found nothing.
void CheckIdentities(const CheckContext& context) {
    CheckDuplicates(context);
    CheckLevelReferences(context);
    CheckPatternReferences(context);
}

} // namespace tavik::contenttool
