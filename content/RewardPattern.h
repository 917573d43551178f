#pragma once

#include "content/Reward.h"

#include <nlohmann/json.hpp>
#include <vector>

namespace tavik {

// The reward steps of a round or secret-word pattern. Its JSON keys are its member names.
struct RewardPattern {
    int id = 0;
    std::vector<Reward> rewardStep{};
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RewardPattern, id, rewardStep)

} // namespace tavik
