#pragma once

#include "content/RoueData.h"
#include "platform/JsonRecord.h"

#include <vector>

namespace tavik {

// One odds table of the daily wheel: the range of highest unlocked levels it applies to (both
// ends included) and its gains, in the order the draw walks them.
struct RoueDataLevels {
    int min = 0;
    int max = 0;
    std::vector<RoueData> roueData{};

    bool Covers(int level) const { return min <= level && level <= max; }
};

TAVIK_JSON_RECORD(RoueDataLevels, min, max, roueData)

} // namespace tavik
