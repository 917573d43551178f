#pragma once

#include "platform/JsonRecord.h"

namespace tavik {

// How often a clue question was played, whether it was found the last time, and how many of its
// syllables the syllable bonus revealed. A history made here has no bonus count yet (-1) until
// the record is brought in line with the content.
struct ClueHistory {
    int id = 0;
    int amountPlayed = 0;
    bool Found = false;
    int nbSyllabBonusUsed = -1;

    bool operator==(const ClueHistory&) const = default;
};

TAVIK_JSON_RECORD(ClueHistory, id, amountPlayed, Found, nbSyllabBonusUsed)

} // namespace tavik
