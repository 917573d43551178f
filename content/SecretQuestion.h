#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace tavik {

// A level's secret word. Its JSON keys are its member names.
struct SecretQuestion {
    std::string motSecret{};
    int secretWordId = 0;
    int difficulty = 0;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SecretQuestion, motSecret, secretWordId, difficulty)

} // namespace tavik
