#pragma once

#include "platform/JsonRecord.h"

namespace tavik {

// Whether a secret word has already been given to a level.
struct SecretHistory {
    int secretWordId = 0;
    bool AlreadyDone = false;

    bool operator==(const SecretHistory&) const = default;
};

TAVIK_JSON_RECORD(SecretHistory, secretWordId, AlreadyDone)

} // namespace tavik
