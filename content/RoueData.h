#pragma once

#include "platform/JsonRecord.h"

#include <string>

namespace tavik {

// One segment of the daily wheel and the gain it stands for. The wheel's segments are listed in
// order around the wheel; the n-th gain of an odds table is shown on the n-th segment.
struct RoueData {
    // Descriptive names; the game logic does not read them.
    std::string bonusName{};
    std::string displayBonusName{};
    // The gain's chance, in percent.
    float percentChance = 0;
    // How many keys or bonuses are given.
    int amount = 0;
    // What is given: 0 or more the bonus type of that id, KEYS keys, NOTHING or less nothing.
    int id = NOTHING;

    static constexpr int KEYS = -1;
    static constexpr int NOTHING = -2;

    bool GivesKeys() const { return id == KEYS; }
    bool GivesBonus() const { return id >= 0; }
    bool IsLoss() const { return id <= NOTHING; }
};

TAVIK_JSON_RECORD(RoueData, bonusName, displayBonusName, percentChance, amount, id)

} // namespace tavik
