/*
 * Compares what the levels ask for with what the question bank holds, and reports each shortfall
 * through the context. Quiz questions and secret words are counted per difficulty over all levels
 * together, while clue questions and rings are measured for single words and clues.
 * CheckPlaythrough works out the secret-word difficulty of each level once and hands that list to
 * the two checks on secret words, which read it by level position. Ids and categories that resolve
 * to nothing are skipped, so a shortage is judged only on what could be resolved.
 */
#include "tools/content/ContentChecks.h"
#include "tools/content/ContentLimits.h"
#include "tools/content/RecordNames.h"

#include <map>
#include <set>
#include <tuple>

namespace tavik::contenttool {

namespace {

// The level with the most clue rounds among those drawing each secret-word difficulty.
struct Demand {
    // Stays 0 when no level of the difficulty has clue rounds. No word can fall short of 0, so the
    // default level below is then not used in a report.
    std::size_t clueRounds = 0;
    std::size_t level = 0;
};

// A pattern counts once per appearance, within one level or across several: two levels that each
// list three rounds of difficulty 1 need 6 questions, and a bank holding 5 is reported.
void CheckQuizzSupply(const CheckContext& context) {
    const LevelDesign& design = context.set.design;
    std::map<int, std::size_t> rounds;
    for (const Sequence& level : design.sequences) {
        for (int id : level.quizzList) {
            if (const QuizzCategory* pattern = context.index.QuizzPattern(id)) {
                ++rounds[pattern->roundDifficulty];
            }
        }
    }
    std::map<int, std::size_t> questions;
    for (const QuizzQuestion& question : design.database.quizzQuestions) {
        ++questions[question.difficulty];
    }
    for (const auto& [difficulty, count] : rounds) {
        // The lookup adds a zero entry for a difficulty the bank lacks, so that case is reported
        // as 0 questions.
        if (questions[difficulty] < count) {
            context.DatabaseProblem(
                context.set.databasePath + "quizzQuestions",
                "holds " + Counted(questions[difficulty], "question", "questions") +
                    " of difficulty " + std::to_string(difficulty) + " for " +
                    Counted(count, "quiz round", "quiz rounds") + " of that difficulty");
        }
    }
}

// Secret-word difficulty of each level, or none when its category is missing.
std::vector<std::optional<int>> SecretDifficulties(const CheckContext& context) {
    std::vector<std::optional<int>> difficulties;
    for (const Sequence& level : context.set.design.sequences) {
        const SecretCategory* category = context.index.SecretCategoryOf(level.secretWordCategory);
        // A level without a category still gets an entry. Leaving it out would shift the later
        // entries against design.sequences, which the callers index in step with this list.
        difficulties.push_back(category ? std::optional<int>(category->roundDifficulty)
                                        : std::nullopt);
    }
    return difficulties;
}

// Needs one word per level drawing a difficulty, then measures the clues of each word against the
// most demanding of those levels.
void CheckSecretSupply(const CheckContext& context,
                       const std::vector<std::optional<int>>& difficulties) {
    const LevelDesign& design = context.set.design;
    std::map<int, std::size_t> levels;
    std::map<int, Demand> demands;
    for (std::size_t i = 0; i < design.sequences.size(); ++i) {
        if (!difficulties[i]) {
            continue;
        }
        ++levels[*difficulties[i]];
        Demand& demand = demands[*difficulties[i]];
        // The strict comparison keeps the earliest level on a tie: with 4, 6 and 6 clue rounds,
        // the level at position 1 stays and is the one named in reports.
        if (design.sequences[i].clueList.size() > demand.clueRounds) {
            demand = {design.sequences[i].clueList.size(), i};
        }
    }
    std::map<int, std::size_t> words;
    for (const SecretQuestion& secret : design.database.secretQuestions) {
        ++words[secret.difficulty];
    }
    for (const auto& [difficulty, count] : levels) {
        if (words[difficulty] < count) {
            context.DatabaseProblem(
                context.set.databasePath + "secretQuestions",
                "holds " + Counted(words[difficulty], "secret word", "secret words") +
                    " of difficulty " + std::to_string(difficulty) + " for " +
                    Counted(count, "level", "levels") + " drawing that difficulty");
        }
    }
    // Any undone word of its difficulty may be drawn, so every one must feed the longest level.
    const std::vector<SecretQuestion>& secrets = design.database.secretQuestions;
    for (std::size_t i = 0; i < secrets.size(); ++i) {
        // Words of a difficulty that no level draws have no demand to meet and are passed over.
        const auto demand = demands.find(secrets[i].difficulty);
        if (demand == demands.end()) {
            continue;
        }
        const std::size_t clues = context.index.CluesOf(secrets[i].secretWordId).size();
        if (clues < demand->second.clueRounds) {
            const std::size_t level = demand->second.level;
            context.DatabaseProblem(SecretWordName(context.set, i, secrets[i]),
                                    "has " + Counted(clues, "clue question", "clue questions") +
                                        ", but " + LevelName(level, design.sequences[level]) +
                                        " has " + std::to_string(demand->second.clueRounds) +
                                        " clue rounds");
        }
    }
}

// A clue round with a ring variant may play any of the first clues (as many as the level has clue
// rounds) of any secret word of the level's difficulty; each must have enough rings.
void CheckVariantRings(const CheckContext& context,
                       const std::vector<std::optional<int>>& difficulties) {
    const LevelDesign& design = context.set.design;
    std::map<int, std::vector<std::size_t>> wordsByDifficulty;
    for (std::size_t i = 0; i < design.database.secretQuestions.size(); ++i) {
        wordsByDifficulty[design.database.secretQuestions[i].difficulty].push_back(i);
    }
    // The loops below depend only on the difficulty, the number of clue rounds and the pattern, so
    // a level repeating all three would find nothing new.
    std::set<std::tuple<int, std::size_t, std::size_t>> examined;
    // Levels of different lengths share their first clues: with 3 and 5 clue rounds, clues 0 to 2
    // are visited twice. This set limits a clue, pattern and ring list to one report, which names
    // the first level that met the shortfall.
    std::set<std::tuple<std::size_t, std::size_t, bool>> reported;
    for (std::size_t l = 0; l < design.sequences.size(); ++l) {
        const Sequence& level = design.sequences[l];
        if (!difficulties[l]) {
            continue;
        }
        for (int id : level.clueList) {
            const std::optional<std::size_t> position = context.index.CluePatterns().Find(id);
            if (!position) {
                continue;
            }
            const ClueCategory& pattern = design.clueCategories[*position];
            // A variationParam below 1 asks for no rings, and stopping it here also keeps a
            // negative value from becoming a huge one in the cast to std::size_t below.
            if (pattern.variationName == VARIANT_NORMAL || pattern.variationParam < 1 ||
                !examined.insert({*difficulties[l], level.clueList.size(), *position}).second) {
                continue;
            }
            for (std::size_t word : wordsByDifficulty[*difficulties[l]]) {
                const std::vector<std::size_t>& clues =
                    context.index.CluesOf(design.database.secretQuestions[word].secretWordId);
                for (std::size_t k = 0; k < clues.size() && k < level.clueList.size(); ++k) {
                    const ClueQuestion& clue = design.database.clueQuestions[clues[k]];
                    for (bool easy : {false, true}) {
                        const std::vector<Ring>& rings =
                            easy ? clue.roundRingEasy : clue.roundRings;
                        // An empty easy list is passed over, while empty roundRings count as 0
                        // rings and are reported. The insert stands last so that only real
                        // shortfalls enter the set.
                        if ((easy && rings.empty()) ||
                            rings.size() >= static_cast<std::size_t>(pattern.variationParam) ||
                            !reported.insert({clues[k], *position, easy}).second) {
                            continue;
                        }
                        context.DatabaseProblem(ClueQuestionName(context.set, clues[k], clue),
                                                std::string(easy ? "roundRingEasy" : "roundRings") +
                                                    " has " + std::to_string(rings.size()) +
                                                    " rings, fewer than variationParam " +
                                                    std::to_string(pattern.variationParam) +
                                                    " of " + CluePatternName(*position, pattern) +
                                                    " played in " + LevelName(l, level));
                    }
                }
            }
        }
    }
}

} // namespace

void CheckPlaythrough(const CheckContext& context) {
    CheckQuizzSupply(context);
    const std::vector<std::optional<int>> difficulties = SecretDifficulties(context);
    CheckSecretSupply(context, difficulties);
    CheckVariantRings(context, difficulties);
}

} // namespace tavik::contenttool
