#pragma once

#include "content/RoundCategory.h"

#include <nlohmann/json.hpp>
#include <string>

namespace tavik {

// A clue round pattern with its ring variant.
struct ClueCategory : RoundCategory {
    int clueHelpRewardId = 0;
    std::string variationName{};
    int variationParam = 0;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ClueCategory, id, roundUseTimer, roundTimerMaxValue,
                                                roundDifficulty, roundBonusesType, rewardId,
                                                clueHelpRewardId, variationName, variationParam)

} // namespace tavik
