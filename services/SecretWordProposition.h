#pragma once

#include "platform/JsonRecord.h"

#include <string>
#include <utility>

namespace tavik {

// The value of the "mot_secret" event: a proposed secret word and whether it was right.
struct SecretWordProposition {
    int niveau = 0;
    int win = 0;
    std::string proposition;
    int id = 0;

    SecretWordProposition() = default;
    SecretWordProposition(int niveau, int win, std::string proposition, int id)
        : niveau(niveau), win(win), proposition(std::move(proposition)), id(id) {}
};

TAVIK_JSON_RECORD(SecretWordProposition, niveau, win, proposition, id)

} // namespace tavik
