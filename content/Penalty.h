#pragma once

#include <nlohmann/json.hpp>

namespace tavik {

// A penalty: the share of the gauge each penalty removes. Its JSON keys are its member names.
struct Penalty {
    int id = 0;
    int quizzRingPoints = 0;
    int quizzRingTimer = 0;
    int quizzRingPercent = 0;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Penalty, id, quizzRingPoints, quizzRingTimer,
                                                quizzRingPercent)

} // namespace tavik
