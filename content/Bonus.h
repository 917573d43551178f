#pragma once

#include "platform/JsonRecord.h"

#include <string>

namespace tavik {

// A bonus type. Its JSON keys are its member names.
struct Bonus {
    int id = 0;
    std::string name{};
};

TAVIK_JSON_RECORD(Bonus, id, name)

} // namespace tavik
