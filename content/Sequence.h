#pragma once

#include "content/PenaltyList.h"
#include "content/Points.h"
#include "platform/JsonRecord.h"

#include <vector>

namespace tavik {

// One level. Its JSON keys are its member names.
struct Sequence {
    int numSequence = 0;
    std::vector<int> quizzList{};
    std::vector<int> clueList{};
    int secretWordCategory = 0;
    Points pointsList{};
    PenaltyList penaltyList{};
    int nbSequenceRewards = 0;
};

TAVIK_JSON_RECORD(Sequence, numSequence, quizzList, clueList, secretWordCategory, pointsList,
                  penaltyList, nbSequenceRewards)

} // namespace tavik
