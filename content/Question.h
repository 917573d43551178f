#pragma once

#include "content/Ring.h"

#include <nlohmann/json.hpp>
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

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Question, id, roundAnswer, roundRings, roundTips,
                                                roundListIndices)

} // namespace tavik
