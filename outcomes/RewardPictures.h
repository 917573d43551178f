#pragma once

#include "services/BonusName.h"

#include <vector>

namespace tavik {

// How the rewards of rounds and gifts are shown: their pictures by reward name ("1key", "2key",
// "1life", and the drawn "Bonus"), for GameInfo's table of bonus pictures.
struct RewardPictures {
    static std::vector<BonusName> All();
    // Adds to the table those it does not list yet.
    static void AddTo(std::vector<BonusName>& table);
};

} // namespace tavik
