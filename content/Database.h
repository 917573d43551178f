#pragma once

#include "content/ClueQuestion.h"
#include "content/QuizzQuestion.h"
#include "content/SecretQuestion.h"
#include "platform/JsonRecord.h"

#include <vector>

namespace tavik {

// The question bank. Its JSON keys are its member names.
struct Database {
    std::vector<QuizzQuestion> quizzQuestions{};
    std::vector<ClueQuestion> clueQuestions{};
    std::vector<SecretQuestion> secretQuestions{};
};

TAVIK_JSON_RECORD(Database, quizzQuestions, clueQuestions, secretQuestions)

} // namespace tavik
