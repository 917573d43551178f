#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace tavik {

// A bonus type. Its JSON keys are its member names.
struct Bonus {
    int id = 0;
    std::string name{};
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Bonus, id, name)

} // namespace tavik
