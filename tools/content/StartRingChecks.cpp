/*
 * Finds quiz questions whose answer can already be read when the round opens. CheckRingsAtStart
 * gathers the patterns the levels use, pairs each with the questions of its difficulty, and
 * reports a pair when the syllables joined by ShownAtStart equal the whole answer.
 */
#include "tools/content/ContentChecks.h"
#include "tools/content/RecordNames.h"

#include <algorithm>
#include <set>
#include <utility>

namespace tavik::contenttool {

namespace {

// The syllables a quiz round shows before any help, joined in the answer's order.
std::string ShownAtStart(const QuizzCategory& pattern, const std::vector<Ring>& rings) {
    std::vector<int> orders;
    for (const Ring& ring : rings) {
        orders.push_back(ring.displayOrder);
    }
    std::sort(orders.begin(), orders.end());
    const int shown = pattern.RingsShownAtStart(static_cast<int>(rings.size()));
    orders.resize(static_cast<std::size_t>(shown));
    std::string joined;
    for (const Ring& ring : rings) {
        // The join follows list order, not display order: with CHA (order 2) then TON (order 0)
        // and one ring shown, orders is cut to {0} and the result is "TON".
        if (std::binary_search(orders.begin(), orders.end(), ring.displayOrder)) {
            joined += ring.syllab;
        }
    }
    return joined;
}

} // namespace

void CheckRingsAtStart(const CheckContext& context) {
    const LevelDesign& design = context.set.design;
    // A set, so a pattern used by several levels is reported once per question.
    std::set<int> patterns;
    for (const Sequence& level : design.sequences) {
        patterns.insert(level.quizzList.begin(), level.quizzList.end());
    }
    for (int id : patterns) {
        const QuizzCategory* pattern = context.index.QuizzPattern(id);
        if (pattern == nullptr) {
            continue;
        }
        const std::vector<QuizzQuestion>& questions = design.database.quizzQuestions;
        for (std::size_t i = 0; i < questions.size(); ++i) {
            const QuizzQuestion& question = questions[i];
            // The test for no rings keeps such a question from matching an empty answer.
            if (question.difficulty != pattern->roundDifficulty || question.roundRings.empty() ||
                ShownAtStart(*pattern, question.roundRings) != question.roundAnswer) {
                continue;
            }
            context.DatabaseProblem(QuizzQuestionName(context.set, i, question),
                                    "quiz pattern " + std::to_string(pattern->id) +
                                        " shows rings that spell the whole answer \"" +
                                        question.roundAnswer + "\" from the round's start");
        }
    }
}

} // namespace tavik::contenttool
