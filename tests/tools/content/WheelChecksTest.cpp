/*
 * Checks the problems reported for the odds file by breaking one aspect of a valid document at a
 * time. Each WheelCase edits a fresh ValidOdds(), and Check() writes the result beside a valid
 * ContentFixture and returns the formatted problems. The whole list is compared, so an extra
 * problem fails a case as surely as a missing one.
 */
#include "tools/content/WheelChecks.h"

#include "ContentFixture.h"
#include "tools/content/ContentChecker.h"

#include <fstream>
#include <functional>

#include <gtest/gtest.h>

namespace tavik::contenttool {

namespace {

using nlohmann::json;

// Two tables over the fixture's two levels, each of eight gains adding up to 100.
json ValidOdds() {
    json gains = json::array();
    for (int i = 0; i < 8; ++i) {
        // Cycles through -1, 0, -2: gains 0, 3 and 6 get -1, gains 1, 4 and 7 get 0, gains 2 and 5
        // get -2. Only -2 goes with an amount of 0, so the cases below can rely on gain 0 needing
        // an amount.
        const int id = i % 3 == 0 ? -1 : i % 3 == 1 ? 0 : -2;
        gains.push_back({{"bonusName", "g"},
                         {"displayBonusName", "g"},
                         {"percentChance", 12.5},
                         {"amount", id == -2 ? 0 : 2},
                         {"id", id}});
    }
    // The first table holds level 0 alone and the second every level from 1 up, so the fixture's
    // levels 0 and 1 are both covered.
    return {{"roueDatas",
             {{{"min", 0}, {"max", 0}, {"roueData", gains}},
              {{"min", 1}, {"max", 2147483647}, {"roueData", gains}}}}};
}

struct WheelCase {
    std::string name;
    std::function<void(json&)> breakIt;
    std::vector<std::string> expected;
};

// Lets GoogleTest print a case by name instead of dumping the bytes of the struct.
std::ostream& operator<<(std::ostream& stream, const WheelCase& wheelCase) {
    return stream << wheelCase.name;
}

// Takes text rather than JSON so that a malformed document can be tested too.
std::vector<std::string> Check(const std::string& roueText) {
    TempFolder folder;
    ContentFixture::Valid().Write(folder.Path());
    // Must follow Write(), which creates the Tavik folder. The temporary stream closes at the end
    // of this statement, before the check reads the file.
    std::ofstream(folder.Path() / "Tavik" / ROUE_FILE) << roueText;
    std::vector<std::string> lines;
    for (const Problem& problem : CheckContentFolder(folder.Path(), CheckOptions{false}).problems) {
        lines.push_back(FormatProblem(problem));
    }
    return lines;
}

class WheelChecksTest : public ::testing::TestWithParam<WheelCase> {};

TEST_P(WheelChecksTest, ReportsEachFaultOfTheOdds) {
    json odds = ValidOdds();
    GetParam().breakIt(odds);
    EXPECT_EQ(Check(odds.dump()), GetParam().expected);
}

const std::string FIRST = "roue.js: roueDatas[0] (levels 0 to 0)";

// Raising one chance from 12.5 to 13.5 gives 13.5 + 7 * 12.5 = 101, while lowering it to 2 gives
// 89.5, which is accepted.
INSTANTIATE_TEST_SUITE_P(
    Odds, WheelChecksTest,
    ::testing::Values(
        WheelCase{"Valid", [](json&) {}, {}},
        WheelCase{"ChancesAbove100",
                  [](json& odds) { odds["roueDatas"][0]["roueData"][0]["percentChance"] = 13.5; },
                  {FIRST + ": its chances add up to 101.000000, above 100"}},
        WheelCase{"ChancesUnder100AreAllowed",
                  [](json& odds) { odds["roueDatas"][0]["roueData"][0]["percentChance"] = 2; },
                  {}},
        WheelCase{"UnknownBonusType",
                  [](json& odds) { odds["roueDatas"][0]["roueData"][1]["id"] = 99; },
                  {FIRST + ": roueData[1]: names bonus type 99, which the content lacks"}},
        WheelCase{"AGainOfNothing",
                  [](json& odds) { odds["roueDatas"][0]["roueData"][0]["amount"] = 0; },
                  {FIRST + ": roueData[0]: gives keys or a bonus but an amount below 1"}},
        WheelCase{"AGainMissing",
                  [](json& odds) { odds["roueDatas"][0]["roueData"].erase(0); },
                  {FIRST + ": gives 7 gains, the wheel has 8 segments"}},
        WheelCase{"ALevelNoTableHolds",
                  [](json& odds) { odds["roueDatas"][1]["min"] = 2; },
                  {"roue.js: no table holds level 1"}},
        WheelCase{"AnEmptyRange",
                  [](json& odds) {
                      // Both minimums change so that the second table takes over level 0.
                      // Otherwise that level would be reported as well.
                      odds["roueDatas"][0]["min"] = 1;
                      odds["roueDatas"][1]["min"] = 0;
                  },
                  {"roue.js: roueDatas[0] (levels 1 to 0): its range is empty: min is above max"}},
        WheelCase{"NoTables",
                  [](json& odds) {
                      odds = {{"tables", json::array()}};
                  },
                  {"roue.js: holds no \"roueDatas\" list"}}),
    [](const auto& info) { return info.param.name; });

TEST(WheelChecksTest, AnUnreadableDocumentIsReported) {
    const auto lines = Check("{\"roueDatas\": [");
    ASSERT_EQ(lines.size(), 1u);
    // rfind with position 0 matches only at the start. The rest of the message is left open.
    EXPECT_EQ(lines[0].rfind("roue.js: cannot be read", 0), 0u) << lines[0];
}

} // namespace
} // namespace tavik::contenttool
