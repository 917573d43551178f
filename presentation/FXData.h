#pragma once

#include "platform/engine/EmitterDesc.h"
#include "platform/engine/Vec2.h"

#include <string>
#include <vector>

namespace tavik {

// A particle system placed under an effect's main one.
struct FXChildSystem {
    std::string name{};
    Vec2 offset{};
    EmitterDesc system{};
};

// What an effect is made of: a main particle system, its local rotation (degrees) and the
// systems under it.
struct FXTemplate {
    EmitterDesc system{};
    float rotation = 0;
    std::vector<FXChildSystem> children{};
};

// An effect the manager can launch by name.
struct FXData {
    std::string name;
    FXTemplate fxGameobject;

    FXData(std::string name, FXTemplate fxGameobject)
        : name(std::move(name)), fxGameobject(std::move(fxGameobject)) {}
};

} // namespace tavik
