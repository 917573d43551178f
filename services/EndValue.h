#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

namespace tavik {

// The value of the "end_game" event.
struct EndValue {
    int win = 0;
    std::string hash;
    int nb_use_bonus = 0;
    int nb_use_help = 0;
    int points_pourcent = 0;
    std::string proposition;

    EndValue() = default;
    EndValue(int win, std::string hash, int nb_use_bonus, int nb_use_help, int points_pourcent,
             std::string proposition)
        : win(win), hash(std::move(hash)), nb_use_bonus(nb_use_bonus), nb_use_help(nb_use_help),
          points_pourcent(points_pourcent), proposition(std::move(proposition)) {}
};

// Keys in declaration order.
inline void to_json(nlohmann::ordered_json& json, const EndValue& value) {
    json = {{"win", value.win},
            {"hash", value.hash},
            {"nb_use_bonus", value.nb_use_bonus},
            {"nb_use_help", value.nb_use_help},
            {"points_pourcent", value.points_pourcent},
            {"proposition", value.proposition}};
}

} // namespace tavik
