#pragma once

#include "platform/JsonRecord.h"

#include <string>

namespace tavik {

// One syllable ring of a question. Its JSON keys are its member names.
struct Ring {
    int displayOrder = 0;
    std::string syllab{};
};

TAVIK_JSON_RECORD(Ring, displayOrder, syllab)

} // namespace tavik
