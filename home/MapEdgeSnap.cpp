#include "home/MapEdgeSnap.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace tavik {

namespace {

// Which edges a kind of piece must be clean at.
enum class Edges { None, Top, Both };

} // namespace

float WholeEntriesShift(const std::vector<Rect>& allEntries, const std::vector<Rect>& allDots,
                        const Rect& view, float bandBottom, float bandTop, float lowest,
                        float highest) {
    // A shift as large as the view would open on another part of the map: the search stays
    // within one view's height, and so do the pieces it looks at (a long map has thousands).
    const float reach = view.height;
    lowest = std::max(lowest, -reach);
    highest = std::min(highest, reach);
    const auto near = [&](const std::vector<Rect>& boxes) {
        std::vector<Rect> kept;
        std::ranges::copy_if(boxes, std::back_inserter(kept), [&](const Rect& box) {
            return box.MaxY() >= view.MinY() - reach && box.MinY() <= view.MaxY() + reach;
        });
        return kept;
    };
    const std::vector<Rect> entries = near(allEntries);
    const std::vector<Rect> dots = near(allDots);
    const auto clean = [&](const std::vector<Rect>& boxes, float shift, Edges edges) {
        return std::ranges::all_of(boxes, [&](const Rect& box) {
            const float low = box.MinY() + shift;
            const float high = box.MaxY() + shift;
            const bool topClean = high <= bandTop || low >= view.MaxY();
            const bool bottomClean = low >= bandBottom || high <= view.MinY();
            return edges == Edges::None || (topClean && (edges == Edges::Top || bottomClean));
        });
    };
    // Every shift worth trying puts some piece's edge right on a band or view edge.
    std::vector<float> shifts{0};
    for (const auto* boxes : {&entries, &dots}) {
        for (const Rect& box : *boxes) {
            shifts.insert(shifts.end(), {bandTop - box.MaxY(), view.MaxY() - box.MinY(),
                                         bandBottom - box.MinY(), view.MinY() - box.MaxY()});
        }
    }
    std::ranges::sort(shifts, {}, [](float shift) { return std::abs(shift); });
    constexpr std::pair<Edges, Edges> TIERS[] = {{Edges::Both, Edges::Both},
                                                 {Edges::Both, Edges::Top},
                                                 {Edges::Both, Edges::None},
                                                 {Edges::Top, Edges::Top},
                                                 {Edges::Top, Edges::None}};
    for (const auto& [entryEdges, dotEdges] : TIERS) {
        const auto found = std::ranges::find_if(shifts, [&](float shift) {
            return shift >= lowest && shift <= highest && clean(entries, shift, entryEdges) &&
                   clean(dots, shift, dotEdges);
        });
        if (found != shifts.end()) {
            return *found;
        }
    }
    return 0;
}

} // namespace tavik
