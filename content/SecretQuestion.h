#pragma once

#include "platform/JsonRecord.h"

#include <string>

namespace tavik {

// A level's secret word. Its JSON keys are its member names.
struct SecretQuestion {
    std::string motSecret{};
    int secretWordId = 0;
    int difficulty = 0;
};

TAVIK_JSON_RECORD(SecretQuestion, motSecret, secretWordId, difficulty)

} // namespace tavik
