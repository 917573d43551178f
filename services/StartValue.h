#pragma once

#include <nlohmann/json.hpp>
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

// Keys in declaration order.
inline void to_json(nlohmann::ordered_json& json, const StartValue& value) {
    json = {
        {"niveau", value.niveau}, {"word", value.word}, {"type", value.type}, {"hash", value.hash}};
}

} // namespace tavik
