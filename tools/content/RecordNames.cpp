/*
 * Builds the names under which reports point at a record. The public functions pick the list name
 * and the key of their record type and leave the layout to Named, which in turn uses Indexed.
 * Names from the question bank also start with the set's databasePath, which tells one bank's
 * records from another's.
 */
#include "tools/content/RecordNames.h"

namespace tavik::contenttool {

namespace {

// The index is the zero-based place in the list, while the value comes from the record itself, so
// the two may differ: "penalties[0] (id 7)".
std::string Named(const std::string& list, std::size_t index, const char* key, int value) {
    return Indexed(list, index) + " (" + key + " " + std::to_string(value) + ")";
}

} // namespace

std::string Counted(std::size_t count, const std::string& singular, const std::string& plural) {
    // Only exactly 1 takes the singular; 0 gives "0 questions".
    return std::to_string(count) + " " + (count == 1 ? singular : plural);
}

std::string Indexed(const std::string& name, std::size_t index) {
    return name + "[" + std::to_string(index) + "]";
}

std::string LevelName(std::size_t index, const Sequence& level) {
    return Named("sequences", index, "numSequence", level.numSequence);
}

std::string QuizzPatternName(std::size_t index, const QuizzCategory& pattern) {
    return Named("quizzCategories", index, "id", pattern.id);
}

std::string CluePatternName(std::size_t index, const ClueCategory& pattern) {
    return Named("clueCategories", index, "id", pattern.id);
}

std::string SecretCategoryName(std::size_t index, const SecretCategory& category) {
    return Named("secretCategories", index, "id", category.id);
}

std::string PenaltyName(std::size_t index, const Penalty& penalty) {
    return Named("penalties", index, "id", penalty.id);
}

std::string RewardPatternName(std::size_t index, const RewardPattern& pattern) {
    return Named("rewards", index, "id", pattern.id);
}

std::string BonusName(std::size_t index, const Bonus& bonus) {
    return Named("bonuses", index, "id", bonus.id);
}

std::string QuizzQuestionName(const ContentSet& set, std::size_t index,
                              const QuizzQuestion& question) {
    return Named(set.databasePath + "quizzQuestions", index, "id", question.id);
}

std::string ClueQuestionName(const ContentSet& set, std::size_t index,
                             const ClueQuestion& question) {
    return Named(set.databasePath + "clueQuestions", index, "id", question.id);
}

std::string SecretWordName(const ContentSet& set, std::size_t index, const SecretQuestion& secret) {
    return Named(set.databasePath + "secretQuestions", index, "secretWordId", secret.secretWordId);
}

} // namespace tavik::contenttool
