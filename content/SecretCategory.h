#pragma once

#include <nlohmann/json.hpp>

namespace tavik {

// A level's secret-word pattern. Its JSON keys are its member names.
struct SecretCategory {
    int id = 0;
    bool secretLetterNumber = false;
    int secretBonusLetterNumber = 0;
    int roundDifficulty = 0;
    int rewardId = 0;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SecretCategory, id, secretLetterNumber,
                                                secretBonusLetterNumber, roundDifficulty, rewardId)

} // namespace tavik
