#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace tavik {

// One syllable ring of a question. Its JSON keys are its member names.
struct Ring {
    int displayOrder = 0;
    std::string syllab{};
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Ring, displayOrder, syllab)

} // namespace tavik
