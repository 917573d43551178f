#pragma once

#include "platform/JsonRecord.h"

namespace tavik {

// The value of the "ressource_solde" event: what the player owns.
struct RessourceSolde {
    int key = 0;
    int life = 0;
    int bonus = 0;

    RessourceSolde() = default;
    RessourceSolde(int key, int life, int bonus) : key(key), life(life), bonus(bonus) {}
};

TAVIK_JSON_RECORD(RessourceSolde, key, life, bonus)

} // namespace tavik
