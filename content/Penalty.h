#pragma once

#include "platform/JsonRecord.h"

namespace tavik {

// A penalty: the share of the gauge each penalty removes. Its JSON keys are its member names.
struct Penalty {
    int id = 0;
    int quizzRingPoints = 0;
    int quizzRingTimer = 0;
    int quizzRingPercent = 0;
};

TAVIK_JSON_RECORD(Penalty, id, quizzRingPoints, quizzRingTimer, quizzRingPercent)

} // namespace tavik
