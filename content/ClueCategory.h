#pragma once

#include "content/RoundCategory.h"
#include "platform/JsonRecord.h"

#include <string>

namespace tavik {

// A clue round pattern with its ring variant.
struct ClueCategory : RoundCategory {
    int clueHelpRewardId = 0;
    std::string variationName{};
    int variationParam = 0;
};

TAVIK_JSON_RECORD(ClueCategory, id, roundUseTimer, roundTimerMaxValue, roundDifficulty,
                  roundBonusesType, rewardId, clueHelpRewardId, variationName, variationParam)

} // namespace tavik
