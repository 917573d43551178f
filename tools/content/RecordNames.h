#pragma once

#include "tools/content/ContentSet.h"

#include <cstddef>
#include <string>

namespace tavik::contenttool {

// How reports name a record: its list, its position and its key, e.g.
// "sequences[3] (numSequence 3)" or, for the tutorial's own bank, "database.clueQuestions[0] (id
// 9501)".
std::string LevelName(std::size_t index, const Sequence& level);
std::string QuizzPatternName(std::size_t index, const QuizzCategory& pattern);
std::string CluePatternName(std::size_t index, const ClueCategory& pattern);
std::string SecretCategoryName(std::size_t index, const SecretCategory& category);
std::string PenaltyName(std::size_t index, const Penalty& penalty);
std::string RewardPatternName(std::size_t index, const RewardPattern& pattern);
std::string BonusName(std::size_t index, const Bonus& bonus);
std::string QuizzQuestionName(const ContentSet& set, std::size_t index,
                              const QuizzQuestion& question);
std::string ClueQuestionName(const ContentSet& set, std::size_t index,
                             const ClueQuestion& question);
std::string SecretWordName(const ContentSet& set, std::size_t index, const SecretQuestion& secret);

// "1 clue question", "3 clue questions".
std::string Counted(std::size_t count, const std::string& singular, const std::string& plural);

// "name[index]".
std::string Indexed(const std::string& name, std::size_t index);

} // namespace tavik::contenttool
