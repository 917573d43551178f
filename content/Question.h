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
};

TAVIK_JSON_RECORD(Question, id, roundAnswer, roundRings, roundTips, roundListIndices)

} // namespace tavik
