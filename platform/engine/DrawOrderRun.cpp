/*
 * Keeps a tree of runs sorted by level, with the widgets of one run sorted by tree index. Next
 * finds or makes the run for a further level, while Insert and Remove edit a single run. Remove
 * blanks the entry and sets a flag, so Empty still counts it until DropHoles erases the blanks in
 * one pass.
 */
#include "platform/engine/DrawOrderRun.h"

#include <algorithm>
#include <cassert>

namespace tavik {

namespace {

bool IndexBefore(const DrawOrderRun::Entry& entry, std::uint64_t treeIndex) {
    return entry.treeIndex < treeIndex;
}

} // namespace

DrawOrderRun& DrawOrderRun::Next(std::int64_t nextLevel) {
    auto found = std::lower_bound(
        next.begin(), next.end(), nextLevel,
        [](const std::unique_ptr<DrawOrderRun>& run, std::int64_t l) { return run->level < l; });
    if (found == next.end() || (*found)->level != nextLevel) {
        // Inserting at the lower bound keeps next sorted for the binary search. Runs are held by
        // pointer, so parent links survive the vector's growth.
        found = next.insert(found, std::make_unique<DrawOrderRun>());
        (*found)->parent = this;
        (*found)->level = nextLevel;
    }
    return **found;
}

void DrawOrderRun::Insert(const Widget& widget, std::uint64_t treeIndex) {
    // After any hole of the same index: a widget placed again in the run it just left.
    const auto at =
        std::upper_bound(entries.begin(), entries.end(), treeIndex,
                         [](std::uint64_t i, const Entry& entry) { return i < entry.treeIndex; });
    entries.insert(at, {treeIndex, &widget});
}

void DrawOrderRun::Remove(const Widget& widget, std::uint64_t treeIndex) {
    auto at = std::lower_bound(entries.begin(), entries.end(), treeIndex, IndexBefore);
    // A hole may share this index, so the scan steps over it.
    while (at != entries.end() && at->treeIndex == treeIndex && at->widget != &widget) {
        ++at;
    }
    assert(at != entries.end() && at->widget == &widget);
    if (at != entries.end() && at->widget == &widget) {
        at->widget = nullptr;
        holes = true;
    }
}

void DrawOrderRun::DropHoles() {
    if (holes) {
        holes = false;
        std::erase_if(entries, [](const Entry& entry) { return entry.widget == nullptr; });
    }
}

} // namespace tavik
