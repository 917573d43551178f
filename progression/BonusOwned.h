#pragma once

#include "platform/JsonRecord.h"

namespace tavik {

// How many of one bonus type the player owns.
struct BonusOwned {
    int id = 0;
    int amount = 0;

    bool operator==(const BonusOwned&) const = default;
};

TAVIK_JSON_RECORD(BonusOwned, id, amount)

} // namespace tavik
