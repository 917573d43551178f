#pragma once

#include <nlohmann/json.hpp>
#include <vector>

namespace tavik {

// The penalty applied in each round of a level. Its JSON keys are its member names.
struct PenaltyList {
    std::vector<int> penaltiesQuizz{};
    std::vector<int> penaltiesClue{};
    int penaltySecret = 0;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PenaltyList, penaltiesQuizz, penaltiesClue,
                                                penaltySecret)

} // namespace tavik
