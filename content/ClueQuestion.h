#pragma once

#include "content/Question.h"
#include "content/Ring.h"

#include <nlohmann/json.hpp>
#include <vector>

namespace tavik {

// A clue question, one of the clues leading to a secret word.
struct ClueQuestion : Question {
    int clueQuestionNumber = 0;
    int secretWordId = 0;
    std::vector<Ring> roundRingEasy{};
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ClueQuestion, id, roundAnswer, roundRings,
                                                roundTips, roundListIndices, clueQuestionNumber,
                                                secretWordId, roundRingEasy)

} // namespace tavik
