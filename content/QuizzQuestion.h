#pragma once

#include "content/Question.h"

#include <nlohmann/json.hpp>

namespace tavik {

// A quiz question, drawn by difficulty.
struct QuizzQuestion : Question {
    int difficulty = 0;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(QuizzQuestion, id, roundAnswer, roundRings,
                                                roundTips, roundListIndices, difficulty)

} // namespace tavik
