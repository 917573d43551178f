/*
 * Reads the wheel's odds from JSON text and logs what does not fit the standard content.
 * CheckWheel parses the text, collects the known bonus ids, passes each table to CheckTable, and
 * last looks across all tables for a level without one. Text that cannot be read ends the check
 * after one report, since there are no tables to test.
 */
#include "tools/content/WheelChecks.h"

#include "content/RoueDataLevels.h"

#include <algorithm>
#include <set>

namespace tavik::contenttool {

namespace {

// The wheel shows this many segments, one per gain of a table.
constexpr std::size_t SEGMENTS = 8;
// Chances are decimal percentages: a sum a rounding above 100 is still 100.
constexpr float CHANCE_SLACK = 0.001f;

std::string TableName(std::size_t index, const RoueDataLevels& table) {
    return "roueDatas[" + std::to_string(index) + "] (levels " + std::to_string(table.min) +
           " to " + std::to_string(table.max) + ")";
}

// The tests are independent, so one table can give several reports.
void CheckTable(std::size_t index, const RoueDataLevels& table, const std::set<int>& bonusIds,
                ProblemLog& log) {
    const std::string record = TableName(index, table);
    if (table.min > table.max) {
        log.Add(ROUE_FILE, record, "its range is empty: min is above max");
    }
    if (table.roueData.size() != SEGMENTS) {
        log.Add(ROUE_FILE, record,
                "gives " + std::to_string(table.roueData.size()) + " gains, the wheel has " +
                    std::to_string(SEGMENTS) + " segments");
    }
    float total = 0;
    for (std::size_t i = 0; i < table.roueData.size(); ++i) {
        const RoueData& gain = table.roueData[i];
        const std::string where = record + ": roueData[" + std::to_string(i) + "]";
        if (gain.percentChance < 0) {
            log.Add(ROUE_FILE, where, "its chance is negative");
        }
        total += gain.percentChance;
        // The id is looked up only for gains that give a bonus; for the others it is not tested.
        if (gain.GivesBonus() && !bonusIds.contains(gain.id)) {
            log.Add(ROUE_FILE, where,
                    "names bonus type " + std::to_string(gain.id) + ", which the content lacks");
        }
        // A losing segment may have an amount of 0.
        if (!gain.IsLoss() && gain.amount < 1) {
            log.Add(ROUE_FILE, where, "gives keys or a bonus but an amount below 1");
        }
    }
    // Only an excess is reported: 95 passes, 100.0005 passes within the slack, 100.01 does not.
    if (total > 100 + CHANCE_SLACK) {
        log.Add(ROUE_FILE, record,
                "its chances add up to " + std::to_string(total) + ", above 100");
    }
}

} // namespace

void CheckWheel(const std::string& text, const ContentSet& standard, ProblemLog& log) {
    std::vector<RoueDataLevels> tables;
    try {
        const auto json = nlohmann::json::parse(text);
        // The order matters: json is const, and operator[] on a const object requires the key to
        // exist.
        if (!json.is_object() || !json.contains("roueDatas") || !json["roueDatas"].is_array()) {
            log.Add(ROUE_FILE, "", "holds no \"roueDatas\" list");
            return;
        }
        // A member of the wrong type throws here and is reported by the same handler as a syntax
        // error.
        tables = json["roueDatas"].get<std::vector<RoueDataLevels>>();
    } catch (const nlohmann::json::exception& error) {
        log.Add(ROUE_FILE, "", std::string("cannot be read: ") + error.what());
        return;
    }
    std::set<int> bonusIds;
    for (const Bonus& bonus : standard.design.bonuses) {
        bonusIds.insert(bonus.id);
    }
    for (std::size_t i = 0; i < tables.size(); ++i) {
        CheckTable(i, tables[i], bonusIds, log);
    }
    // The wheel draws from the table of the highest unlocked level: every level needs one.
    const int levels = static_cast<int>(standard.design.sequences.size());
    for (int level = 0; level < levels; ++level) {
        const bool held = std::any_of(tables.begin(), tables.end(),
                                      [level](const auto& table) { return table.Covers(level); });
        if (!held) {
            log.Add(ROUE_FILE, "", "no table holds level " + std::to_string(level));
            // Stops at the first gap: if levels 5 and 6 both lack a table, only 5 is reported.
            return;
        }
    }
}

} // namespace tavik::contenttool
