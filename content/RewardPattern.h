#pragma once

#include "content/Reward.h"
#include "platform/JsonRecord.h"

#include <vector>

namespace tavik {

// The reward steps of a round or secret-word pattern. Its JSON keys are its member names.
struct RewardPattern {
    int id = 0;
    std::vector<Reward> rewardStep{};
};

TAVIK_JSON_RECORD(RewardPattern, id, rewardStep)

} // namespace tavik
