#pragma once

#include "platform/JsonRecord.h"

#include <string>

namespace tavik {

// The stored part of one letter box of an answer: whether its letter was won and is shown, its
// position in the word and the letter (one character, as UTF-8 text).
struct Box {
    bool Enabled = false;
    int Index = 0;
    std::string Letter{};

    bool operator==(const Box&) const = default;
};

TAVIK_JSON_RECORD(Box, Enabled, Index, Letter)

} // namespace tavik
