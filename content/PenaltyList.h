#pragma once

#include "platform/JsonRecord.h"

#include <vector>

namespace tavik {

// The penalty applied in each round of a level. Its JSON keys are its member names.
struct PenaltyList {
    std::vector<int> penaltiesQuizz{};
    std::vector<int> penaltiesClue{};
    int penaltySecret = 0;
};

TAVIK_JSON_RECORD(PenaltyList, penaltiesQuizz, penaltiesClue, penaltySecret)

} // namespace tavik
