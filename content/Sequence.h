#pragma once

#include "content/PenaltyList.h"
#include "content/Points.h"

#include <nlohmann/json.hpp>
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

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Sequence, numSequence, quizzList, clueList,
                                                secretWordCategory, pointsList, penaltyList,
                                                nbSequenceRewards)

} // namespace tavik
