#include "home/MapEdgeSnap.h"

#include <algorithm>
#include <cmath>

namespace tavik {

float WholeEntriesShift(const std::vector<Rect>& entries, const Rect& view, float bandBottom,
                        float bandTop, float lowest, float highest) {
    const auto clean = [&](float shift, bool bottomToo) {
        return shift >= lowest && shift <= highest &&
               std::ranges::all_of(entries, [&](const Rect& box) {
                   const float low = box.MinY() + shift;
                   const float high = box.MaxY() + shift;
                   const bool topClean = high <= bandTop || low >= view.MaxY();
                   const bool bottomClean = low >= bandBottom || high <= view.MinY();
                   return topClean && (!bottomToo || bottomClean);
               });
    };
    // Every shift worth trying puts some entry's edge right on a band or view edge.
    std::vector<float> shifts{0};
    for (const Rect& box : entries) {
        shifts.insert(shifts.end(), {bandTop - box.MaxY(), view.MaxY() - box.MinY(),
                                     bandBottom - box.MinY(), view.MinY() - box.MaxY()});
    }
    std::ranges::sort(shifts, {}, [](float shift) { return std::abs(shift); });
    for (const bool bottomToo : {true, false}) {
        const auto found =
            std::ranges::find_if(shifts, [&](float shift) { return clean(shift, bottomToo); });
        if (found != shifts.end()) {
            return *found;
        }
    }
    return 0;
}

} // namespace tavik
