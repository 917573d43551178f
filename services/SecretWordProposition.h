#pragma once

#include <nlohmann/json.hpp>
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

// Keys in declaration order.
inline void to_json(nlohmann::ordered_json& json, const SecretWordProposition& value) {
    json = {{"niveau", value.niveau},
            {"win", value.win},
            {"proposition", value.proposition},
            {"id", value.id}};
}

} // namespace tavik
