/*
 * Carries the figures of one ended game as a plain record, filled in one go by the constructor and
 * described to the JSON layer by the macro below.
 */
#pragma once

#include "platform/JsonRecord.h"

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

// The macro knows only the fields named here, so a field added to the struct must be listed too.
TAVIK_JSON_RECORD(EndValue, win, hash, nb_use_bonus, nb_use_help, points_pourcent, proposition)

} // namespace tavik
