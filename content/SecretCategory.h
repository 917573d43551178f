#pragma once

#include "platform/JsonRecord.h"

namespace tavik {

// A level's secret-word pattern. Its JSON keys are its member names.
struct SecretCategory {
    int id = 0;
    bool secretLetterNumber = false;
    int secretBonusLetterNumber = 0;
    int roundDifficulty = 0;
    int rewardId = 0;
};

TAVIK_JSON_RECORD(SecretCategory, id, secretLetterNumber, secretBonusLetterNumber, roundDifficulty,
                  rewardId)

} // namespace tavik
