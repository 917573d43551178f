#pragma once

#include "platform/JsonRecord.h"

namespace tavik {

// Whether a quiz question has already been answered, rightly or wrongly.
struct QuestionHistory {
    int id = 0;
    bool AlreadyDone = false;

    bool operator==(const QuestionHistory&) const = default;
};

TAVIK_JSON_RECORD(QuestionHistory, id, AlreadyDone)

} // namespace tavik
