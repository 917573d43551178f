#pragma once

#include "platform/JsonRecord.h"

#include <string>
#include <utility>

namespace tavik {

// The value of the "start_game" event.
struct StartValue {
    int niveau = 0;
    std::string word;
    std::string type; // "MotQuizz" or "MotIndice"
    std::string hash;

    StartValue() = default;
    StartValue(int niveau, std::string word, std::string type, std::string hash)
        : niveau(niveau), word(std::move(word)), type(std::move(type)), hash(std::move(hash)) {}
};

TAVIK_JSON_RECORD(StartValue, niveau, word, type, hash)

} // namespace tavik
