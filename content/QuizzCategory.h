#pragma once

#include "content/RoundCategory.h"
#include "platform/JsonRecord.h"

namespace tavik {

// A quiz round pattern.
struct QuizzCategory : RoundCategory {
    int quizzAvailableRingBegin = 0;
    bool quizzLetterNumber = false;
    int quizzRingHelp = 0;
    int quizzBonusRingAddNumber = 0;
    int quizzBonusTimerAddNumber = 0;
};

TAVIK_JSON_RECORD(QuizzCategory, id, roundUseTimer, roundTimerMaxValue, roundDifficulty,
                  roundBonusesType, rewardId, quizzAvailableRingBegin, quizzLetterNumber,
                  quizzRingHelp, quizzBonusRingAddNumber, quizzBonusTimerAddNumber)

} // namespace tavik
