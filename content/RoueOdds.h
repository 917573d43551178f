#pragma once

#include "content/RoueDataLevels.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tavik {

// The daily wheel's odds tables, read from their own document beside the content ("roue.js"),
// and the draw of a gain.
struct RoueOdds {
    static constexpr const char* FILE_NAME = "roue.js";
    // The wheel has this many segments; a table gives one gain per segment.
    static constexpr int SEGMENT_COUNT = 8;

    std::vector<RoueDataLevels> roueDatas{};

    // The last of the tables whose range holds that level, or none.
    static const RoueDataLevels* FindTable(const std::vector<RoueDataLevels>& tables,
                                           int maxUnlockedLevel);

    // Walks the gains adding up their chances; the first whose running sum reaches r (a draw in
    // [0, 100]) is the gain, and the last one when the chances add up to less than r. The
    // position of the gain in the table; none for an empty table.
    static std::optional<std::size_t> DrawGain(const RoueDataLevels& table, float r);

    // Reads the tables from a document's text; on a fault gives none and says why.
    static std::optional<RoueOdds> Parse(const std::string& text, std::string& error);
    // Reads FILE_NAME in that folder (or in its "Tavik" folder); none, with why, when missing or
    // unreadable.
    static std::optional<RoueOdds> Load(const std::filesystem::path& folder, std::string& error);
};

TAVIK_JSON_RECORD(RoueOdds, roueDatas)

} // namespace tavik
