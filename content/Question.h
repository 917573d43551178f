#pragma once

#include "content/Ring.h"
#include "platform/JsonRecord.h"

#include <string>
#include <vector>

namespace tavik {

// What quiz and clue questions share. Its JSON keys are its member names.
struct Question {
    int id = 0;
    std::string roundAnswer{};
    std::vector<Ring> roundRings{};
    std::string roundTips{};
    std::vector<std::string> roundListIndices{};
    // "m" or "f" when the writer states the answer's grammatical gender; the content checker
    // holds the tip's pronouns to it, the game takes no behaviour from it.
    std::string answerGender{};
};

TAVIK_JSON_RECORD(Question, id, roundAnswer, roundRings, roundTips, roundListIndices, answerGender)

} // namespace tavik
