#pragma once

#include "platform/JsonRecord.h"

#include <vector>

namespace tavik {

// The points at stake in each round of a level. Its JSON keys are its member names.
struct Points {
    std::vector<int> quizzPoints{};
    std::vector<int> cluePoints{};
    int secretPoints = 0;
};

TAVIK_JSON_RECORD(Points, quizzPoints, cluePoints, secretPoints)

} // namespace tavik
