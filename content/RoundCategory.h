#pragma once

#include "platform/JsonRecord.h"

#include <vector>

namespace tavik {

// A round pattern: the gauge, the difficulty, the bonus slots and the reward steps. Its JSON keys
// are its member names.
struct RoundCategory {
    int id = 0;
    bool roundUseTimer = false;
    int roundTimerMaxValue = 0;
    int roundDifficulty = 0;
    std::vector<int> roundBonusesType{};
    int rewardId = 0;
};

TAVIK_JSON_RECORD(RoundCategory, id, roundUseTimer, roundTimerMaxValue, roundDifficulty,
                  roundBonusesType, rewardId)

} // namespace tavik
