#pragma once

#include "content/RoundCategory.h"
#include "platform/JsonRecord.h"

#include <algorithm>

namespace tavik {

// A quiz round pattern.
struct QuizzCategory : RoundCategory {
    int quizzAvailableRingBegin = 0;
    bool quizzLetterNumber = false;
    int quizzRingHelp = 0;
    int quizzBonusRingAddNumber = 0;
    int quizzBonusTimerAddNumber = 0;

    // How many rings, in display order, the round shows from its start on an answer cut in
    // `ringCount` rings: at most quizzAvailableRingBegin, and never all the rings of an answer cut
    // in two or more, so that the start never spells the whole answer.
    int RingsShownAtStart(int ringCount) const {
        const int shown = std::clamp(quizzAvailableRingBegin, 0, std::max(ringCount, 0));
        return ringCount >= 2 ? std::min(shown, ringCount - 1) : shown;
    }
};

TAVIK_JSON_RECORD(QuizzCategory, id, roundUseTimer, roundTimerMaxValue, roundDifficulty,
                  roundBonusesType, rewardId, quizzAvailableRingBegin, quizzLetterNumber,
                  quizzRingHelp, quizzBonusRingAddNumber, quizzBonusTimerAddNumber)

} // namespace tavik
