/*
 * Walks through the levels in number order and uses up the question bank as it goes, stopping at
 * the first draw that can fail. The constructor fills the stock per difficulty, Run orders the
 * levels, and PlayLevel takes one level's draws from that shared stock. What one level takes is
 * therefore gone for the later ones. A failed draw is logged as a problem of its level, and the
 * result then holds the counts reached so far.
 */
#include "tools/content/DrawSimulation.h"

#include "tools/content/RecordNames.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <utility>

namespace tavik::contenttool {

namespace {

// Undone secret words of one difficulty as (clue count, list position).
using SecretPool = std::set<std::pair<std::size_t, std::size_t>>;

class Playthrough {
public:
    explicit Playthrough(const CheckContext& context) : context(context) {
        const Database& database = context.set.design.database;
        for (const QuizzQuestion& question : database.quizzQuestions) {
            ++quizzLeft[question.difficulty];
            ++result.quizzQuestionsByDifficulty[question.difficulty];
        }
        for (std::size_t i = 0; i < database.secretQuestions.size(); ++i) {
            const SecretQuestion& secret = database.secretQuestions[i];
            ++result.secretWordsByDifficulty[secret.difficulty];
            // The list position keeps words with equal clue counts apart; a set of bare counts
            // would merge them into one.
            secretsLeft[secret.difficulty].insert(
                {context.index.CluesOf(secret.secretWordId).size(), i});
        }
    }

    // Good for one call per object: the draws use up the stock and add to the result, so a second
    // call would go on from what the first left.
    SimulationResult Run() {
        const std::vector<Sequence>& levels = context.set.design.sequences;
        // Levels open one after the other in number order.
        std::vector<std::size_t> order(levels.size());
        std::iota(order.begin(), order.end(), 0);
        // Sorts positions instead of the levels, because problem names need each level's place in
        // the list. Levels sharing a number keep their list order.
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return levels[a].numSequence < levels[b].numSequence;
        });
        for (std::size_t position : order) {
            if (!PlayLevel(position, levels[position])) {
                return result;
            }
            ++result.levels;
        }
        result.complete = true;
        return result;
    }

private:
    void Fail(std::size_t position, const Sequence& level, const std::string& reason) {
        context.LevelFileProblem(LevelName(position, level), "simulation: " + reason);
    }

    // Returns false once a draw has failed and been logged. Quiz draws made before the failure
    // stay counted, although the level itself is not.
    bool PlayLevel(std::size_t position, const Sequence& level) {
        for (std::size_t r = 0; r < level.quizzList.size(); ++r) {
            const QuizzCategory* pattern = context.index.QuizzPattern(level.quizzList[r]);
            // An unknown pattern has no difficulty to draw from; CheckLevelReferences reports such
            // ids, so the round is passed over here.
            if (pattern == nullptr) {
                continue;
            }
            // A difficulty the bank does not hold gets a new entry of 0 here and so fails like a
            // used-up one.
            std::size_t& left = quizzLeft[pattern->roundDifficulty];
            if (left == 0) {
                Fail(position, level,
                     Indexed("quizzList", r) + " (quiz pattern " + std::to_string(pattern->id) +
                         ") draws nothing: every quiz question of difficulty " +
                         std::to_string(pattern->roundDifficulty) + " is done");
                return false;
            }
            --left;
            ++result.quizzDraws;
            ++result.quizzDrawsByDifficulty[pattern->roundDifficulty];
        }
        const SecretCategory* category = context.index.SecretCategoryOf(level.secretWordCategory);
        if (category == nullptr) {
            return true;
        }
        SecretPool& pool = secretsLeft[category->roundDifficulty];
        if (pool.empty()) {
            Fail(position, level,
                 "the secret-word draw finds nothing: every secret word of difficulty " +
                     std::to_string(category->roundDifficulty) + " is done");
            return false;
        }
        const std::size_t rounds = level.clueList.size();
        // Any undone word may come out: the one with the fewest clues must cover the level.
        const auto [fewest, weakest] = *pool.begin();
        if (fewest < rounds) {
            const SecretQuestion& secret = context.set.design.database.secretQuestions[weakest];
            Fail(position, level,
                 "the secret-word draw may pick " + SecretWordName(context.set, weakest, secret) +
                     ", which has " + Counted(fewest, "clue question", "clue questions") + " for " +
                     Counted(rounds, "clue round", "clue rounds"));
            return false;
        }
        // The worst case for later levels spends the best-fed word now and keeps the weak ones.
        const std::size_t most = pool.rbegin()->first;
        // The set is ordered by clue count, then position, so this finds the first word among
        // those with the most clues. With (2,5), (4,1) and (4,3) in the pool, most is 4 and (4,1)
        // goes; (2,5) stays to be tested against later levels.
        pool.erase(pool.lower_bound({most, 0}));
        ++result.secretDraws;
        ++result.secretDrawsByDifficulty[category->roundDifficulty];
        result.clueRounds += rounds;
        return true;
    }

    const CheckContext& context;
    std::map<int, std::size_t> quizzLeft{};
    std::map<int, SecretPool> secretsLeft{};
    SimulationResult result{};
};

} // namespace

SimulationResult SimulateDraws(const CheckContext& context) {
    return Playthrough(context).Run();
}

} // namespace tavik::contenttool
