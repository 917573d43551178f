#pragma once

#include "content/Question.h"
#include "platform/JsonRecord.h"

namespace tavik {

// A quiz question, drawn by difficulty.
struct QuizzQuestion : Question {
    int difficulty = 0;
};

TAVIK_JSON_RECORD(QuizzQuestion, id, roundAnswer, roundRings, roundTips, roundListIndices,
                  answerGender, difficulty)

} // namespace tavik
