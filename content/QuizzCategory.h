#pragma once

#include "content/RoundCategory.h"

#include <nlohmann/json.hpp>

namespace tavik {

// A quiz round pattern.
struct QuizzCategory : RoundCategory {
    int quizzAvailableRingBegin = 0;
    bool quizzLetterNumber = false;
    int quizzRingHelp = 0;
    int quizzBonusRingAddNumber = 0;
    int quizzBonusTimerAddNumber = 0;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(QuizzCategory, id, roundUseTimer,
                                                roundTimerMaxValue, roundDifficulty,
                                                roundBonusesType, rewardId, quizzAvailableRingBegin,
                                                quizzLetterNumber, quizzRingHelp,
                                                quizzBonusRingAddNumber, quizzBonusTimerAddNumber)

} // namespace tavik
