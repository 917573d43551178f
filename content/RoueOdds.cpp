/*
 * Reads the odds document and picks gains from its tables. Load finds the document and hands its
 * text to Parse; a caller can then take a table with FindTable and pass it to DrawGain, which
 * answers with a position, not with the gain itself. The caller supplies the draw.
 */
#include "content/RoueOdds.h"

#include <fstream>
#include <sstream>

namespace tavik {

const RoueDataLevels* RoueOdds::FindTable(const std::vector<RoueDataLevels>& tables,
                                          int maxUnlockedLevel) {
    const RoueDataLevels* found = nullptr;
    // Later tables refine earlier ones: the last that holds the level wins.
    for (const RoueDataLevels& table : tables) {
        if (table.Covers(maxUnlockedLevel)) {
            // This points into the caller's vector, so it is valid only while that vector is left
            // unchanged.
            found = &table;
        }
    }
    return found;
}

std::optional<std::size_t> RoueOdds::DrawGain(const RoueDataLevels& table, float r) {
    if (table.roueData.empty()) {
        return std::nullopt;
    }
    float sum = 0;
    for (std::size_t i = 0; i < table.roueData.size(); ++i) {
        sum += table.roueData[i].percentChance;
        // With chances 50, 30 and 20, a draw of 50 gives position 0 and a draw of 60 gives
        // position 1.
        if (r <= sum) {
            return i;
        }
    }
    return table.roueData.size() - 1;
}

std::optional<RoueOdds> RoueOdds::Parse(const std::string& text, std::string& error) {
    try {
        const auto json = nlohmann::json::parse(text);
        if (!json.is_object() || !json.contains("roueDatas") || !json["roueDatas"].is_array()) {
            error = "no \"roueDatas\" list";
            return std::nullopt;
        }
        return json.get<RoueOdds>();
    } catch (const nlohmann::json::exception& failure) {
        error = failure.what();
        return std::nullopt;
    }
}

std::optional<RoueOdds> RoueOdds::Load(const std::filesystem::path& folder, std::string& error) {
    // The first file that opens decides: if its text is faulty, the other place is not tried.
    for (const auto& path : {folder / "Tavik" / FILE_NAME, folder / FILE_NAME}) {
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            continue;
        }
        std::ostringstream text;
        text << file.rdbuf();
        auto odds = Parse(text.str(), error);
        if (!odds) {
            error = path.string() + ": " + error;
        }
        return odds;
    }
    error = (folder / "Tavik" / FILE_NAME).string() + ": not found";
    return std::nullopt;
}

} // namespace tavik
