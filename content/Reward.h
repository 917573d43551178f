#pragma once

#include "platform/JsonRecord.h"

#include <string>

namespace tavik {

// One reward step. Its JSON keys are its member names.
struct Reward {
    int id = 0;
    std::string name{};
    int timerStep = 0;
    int pointStep = 0;
    int percentStep = 0;
    int secretWordStep = 0;
};

TAVIK_JSON_RECORD(Reward, id, name, timerStep, pointStep, percentStep, secretWordStep)

} // namespace tavik
