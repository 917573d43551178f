#pragma once

#include <nlohmann/json.hpp>
#include <vector>

namespace tavik {

// The points at stake in each round of a level. Its JSON keys are its member names.
struct Points {
    std::vector<int> quizzPoints{};
    std::vector<int> cluePoints{};
    int secretPoints = 0;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Points, quizzPoints, cluePoints, secretPoints)

} // namespace tavik
