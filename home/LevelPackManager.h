#pragma once

#include "platform/engine/Widget.h"

#include <memory>
#include <string>
#include <vector>

namespace tavik {

class LevelManager;

// One pack of 27 level entries of the map, laid along a winding path from the pack's bottom
// edge (its pivot) to its top.
class LevelPackManager : public Widget {
public:
    static constexpr int ENTRIES = 27;
    static constexpr float HEIGHT = 7566;
    static constexpr float ENTRY_SIZE = 172;
    // How far the path swings to each side, and after how many entries it comes back.
    static constexpr float PATH_SWING = 290;
    static constexpr float PATH_PERIOD = 9;

    explicit LevelPackManager(std::string name = {});

    // The entries in order, bottom to top.
    std::vector<LevelManager*> levels;
    // The path's dots leading up to each entry, in the same order.
    std::vector<Widget*> trails;
    Widget* RootWidget = this;

    // The template the map makes its packs from: 27 entries with their rings, labels, progress
    // lights, marks and locks, and the path between them.
    static std::unique_ptr<LevelPackManager> MakeFromTemplate(std::string name);
    // Where entry k sits in its pack (k may be fractional, for the path between entries).
    static Vec2 EntryPosition(float k);
};

} // namespace tavik
