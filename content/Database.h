#pragma once

#include "content/ClueQuestion.h"
#include "content/QuizzQuestion.h"
#include "content/SecretQuestion.h"

#include <nlohmann/json.hpp>
#include <vector>

namespace tavik {

// The question bank. Its JSON keys are its member names.
struct Database {
    std::vector<QuizzQuestion> quizzQuestions{};
    std::vector<ClueQuestion> clueQuestions{};
    std::vector<SecretQuestion> secretQuestions{};
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Database, quizzQuestions, clueQuestions,
                                                secretQuestions)

} // namespace tavik
