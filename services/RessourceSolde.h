#pragma once

#include <nlohmann/json.hpp>

namespace tavik {

// The value of the "ressource_solde" event: what the player owns.
struct RessourceSolde {
    int key = 0;
    int life = 0;
    int bonus = 0;

    RessourceSolde() = default;
    RessourceSolde(int key, int life, int bonus) : key(key), life(life), bonus(bonus) {}
};

// Keys in declaration order.
inline void to_json(nlohmann::ordered_json& json, const RessourceSolde& value) {
    json = {{"key", value.key}, {"life", value.life}, {"bonus", value.bonus}};
}

} // namespace tavik
