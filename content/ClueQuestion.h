#pragma once

#include "content/Question.h"
#include "content/Ring.h"
#include "platform/JsonRecord.h"

#include <vector>

namespace tavik {

// A clue question, one of the clues leading to a secret word.
struct ClueQuestion : Question {
    int clueQuestionNumber = 0;
    int secretWordId = 0;
    std::vector<Ring> roundRingEasy{};
};

TAVIK_JSON_RECORD(ClueQuestion, id, roundAnswer, roundRings, roundTips, roundListIndices,
                  answerGender, clueQuestionNumber, secretWordId, roundRingEasy)

} // namespace tavik
