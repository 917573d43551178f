/*
 * Checks which stored progression records are refused, which are repaired and which pass
 * untouched. The parameterised tests make a fresh record for the fixture content, replace one JSON
 * value, and send the text through ProgressionSaver::Parse and then ProgressionRecordCheck::Check.
 * A refusal gives an error text and no record, while a repair gives a record and one warning in
 * the captured log. The last two tests skip the JSON and hand Check a record changed in memory.
 */
#include "content/ProgressionRecordCheck.h"

#include "content/ContentReader.h"
#include "content/ProgressionSaver.h"
#include "platform/LogCapture.h"
#include "progression/ProgressionDatas.h"
#include "tests/content/ContentFixtures.h"
#include "tests/support/TestServices.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

// The levels and the database are read from separate files and joined here, so that one
// LevelDesign holds both the rounds and the words a record is checked against.
LevelDesign FixtureContent() {
    std::string error;
    const auto folder = testing::FixtureContentDir() + "/Tavik/";
    auto content = ContentReader::ReadLevelDesign(folder + "sequences.js", error);
    content->database = *ContentReader::ReadDatabase(folder + "database.js", error);
    return *content;
}

// One row of the table below. Each row sets either fault or warning and leaves the other null; the
// test reads a non-null fault as an expected refusal.
struct StoredValue {
    const char* place; // a JSON pointer into a fresh record
    const char* value; // as JSON
    // What reading makes of it: the fault of a refused record, or the warning of a clamped one.
    const char* fault;
    const char* warning;
};

// GoogleTest finds this function through the argument's namespace and uses it to name the case in
// a failure, so it must stay in the same namespace as StoredValue.
void PrintTo(const StoredValue& stored, std::ostream* out) {
    *out << stored.place << " = " << stored.value;
}

class ProgressionRecordCheckTest : public ::testing::TestWithParam<StoredValue> {
protected:
    // The members are built before this body runs, so the fixture content has already been read
    // when the console goes quiet. The tests read warnings from the LogCapture member instead.
    ProgressionRecordCheckTest() { Log::SetConsoleEnabled(false); }

    // A fresh record for the fixture's content, with one value replaced, read back as a stored
    // text is.
    std::optional<ProgressionDatas> ReadWith(const StoredValue& stored, std::string& error) {
        ProgressionDatas record;
        record.Init(content, "1734451503abcdef");
        nlohmann::json document = nlohmann::ordered_json(record);
        // A JSON pointer used on a non-const document creates a missing place instead of failing,
        // so a misspelt place would add a field and leave the real one unchanged. Parsing the
        // value keeps its JSON type: 1.5 stays a fraction and [0, 1] an array.
        document[nlohmann::json::json_pointer(stored.place)] = nlohmann::json::parse(stored.value);
        // The two stages see different things. Parse has the raw JSON numbers, so it can report
        // one that does not fit an integer; Check gets the converted record along with the
        // content, so it can compare rounds and word ids.
        auto read = ProgressionSaver::Parse(document.dump(), error);
        if (read) {
            if (auto fault = ProgressionRecordCheck::Check(*read, &content)) {
                error = *fault;
                // Dropping the record makes a refusal by Check look like one by Parse: no value,
                // and the reason in error.
                read.reset();
            }
        }
        return read;
    }

    // Declared first, so the services exist before the content is read and are destroyed after the
    // other members.
    testing::TestServices services;
    LevelDesign content = FixtureContent();
    LogCapture log;
};

TEST_P(ProgressionRecordCheckTest, RefusesOrClampsWithALineNamingTheField) {
    const StoredValue& stored = GetParam();
    std::string error;
    const auto read = ReadWith(stored, error);
    if (stored.fault != nullptr) {
        EXPECT_FALSE(read);
        EXPECT_EQ(error, stored.fault);
        return;
    }
    ASSERT_TRUE(read) << error;
    std::vector<std::string> clamped;
    // Other warnings may be logged along the way, so only lines with the repair prefix are kept.
    // Comparing the whole list demands exactly one: the changed field is repaired and no other
    // field is reported.
    for (const std::string& line : log.Texts(LogLevel::Warning)) {
        if (line.starts_with("The stored progression")) {
            clamped.push_back(line);
        }
    }
    EXPECT_EQ(clamped, std::vector<std::string>{stored.warning});
}

// The integer cases probe different edges: -2147483649 is one below the 32-bit minimum, and 1.5 is
// in range but not whole. By contrast 2147483647 fits an integer, so it gets through conversion
// and is then lowered to 1000000, while -3 is raised to 0. For a level with three clue rounds the
// positions are 0..2, so -5 and 100000 are refused; [0, 1] holds valid positions but is one short.
INSTANTIATE_TEST_SUITE_P(
    OutOfRange, ProgressionRecordCheckTest,
    ::testing::Values(
        // Numbers no record holds: converting them to an integer is undefined.
        StoredValue{"/bonusesTotalCount", "1e300",
                    "/bonusesTotalCount holds 1e+300, which is not a 32-bit integer", nullptr},
        StoredValue{"/FTUECurrentStepIndex", "1099511627776",
                    "/FTUECurrentStepIndex holds 1099511627776, which is not a 32-bit integer",
                    nullptr},
        StoredValue{"/bonusesOwned/2/amount", "-2147483649",
                    "/bonusesOwned/2/amount holds -2147483649, which is not a 32-bit integer",
                    nullptr},
        StoredValue{"/sequencesDatas/0/clueListOrder/1", "1.5",
                    "/sequencesDatas/0/clueListOrder/1 holds 1.5, which is not a 32-bit integer",
                    nullptr},
        // Values the game cannot play.
        StoredValue{"/sequencesDatas/0/quizzListUnlocked/1", "99",
                    "sequencesDatas[0].quizzListUnlocked[1] holds 99, which is not a round state",
                    nullptr},
        StoredValue{"/sequencesDatas/2/clueListUnlocked/0", "-7",
                    "sequencesDatas[2].clueListUnlocked[0] holds -7, which is not a round state",
                    nullptr},
        StoredValue{"/sequencesDatas/1/clueListOrder/0", "100000",
                    "sequencesDatas[1].clueListOrder[0] holds 100000, outside the list's "
                    "positions 0..2",
                    nullptr},
        StoredValue{"/sequencesDatas/0/clueListOrder/2", "-5",
                    "sequencesDatas[0].clueListOrder[2] holds -5, outside the list's positions "
                    "0..2",
                    nullptr},
        StoredValue{"/sequencesDatas/2/clueListOrder", "[0, 1]",
                    "sequencesDatas[2].clueListOrder holds 2 positions for 3 clue rounds", nullptr},
        StoredValue{"/sequencesDatas/0/secretWordId", "424242",
                    "sequencesDatas[0].secretWordId holds 424242, which is no secret word of the "
                    "content",
                    nullptr},
        StoredValue{"/sequencesDatas/0/secretWordBoxesSave",
                    R"([{"Enabled": true, "Index": 0, "Letter": "A"},
                        {"Enabled": false, "Index": 9, "Letter": "B"}])",
                    "sequencesDatas[0].secretWordBoxesSave[1].Index holds 9, outside the word's "
                    "boxes 0..1",
                    nullptr},
        // Counters beyond any play are brought back into range.
        StoredValue{"/bonusesOwned/0/amount", "2147483647", nullptr,
                    "The stored progression's bonusesOwned[0].amount holds 2147483647, outside "
                    "0..1000000; it is read as 1000000"},
        StoredValue{"/bonusesTotalCount", "2147483647", nullptr,
                    "The stored progression's bonusesTotalCount holds 2147483647, outside "
                    "0..1000000; it is read as 1000000"},
        StoredValue{"/bonusesTotalCount", "-3", nullptr,
                    "The stored progression's bonusesTotalCount holds -3, outside 0..1000000; it "
                    "is read as 0"},
        StoredValue{"/cluesHistory/4/amountPlayed", "-1", nullptr,
                    "The stored progression's cluesHistory[4].amountPlayed holds -1, outside "
                    "0..1000000; it is read as 0"},
        StoredValue{"/FTUECurrentStepIndex", "-2", nullptr,
                    "The stored progression's FTUECurrentStepIndex holds -2, outside 0..1000; it "
                    "is read as 0"},
        StoredValue{"/saveVersion", "99", nullptr,
                    "The stored progression's saveVersion holds 99, outside 0..2; it is read as "
                    "2"}));

// Found by the fuzzer: migrating such a level redrew its clue order for the content's rounds only,
// and opening its last clue round then read past the order.
TEST(ProgressionRecordCheck, ALevelWithMoreClueRoundsThanItsContentIsRefused) {
    testing::TestServices services;
    const LevelDesign content = FixtureContent();
    ProgressionDatas record;
    record.Init(content, "1734451503abcdef");
    // Both lists grow together, and 3 is a valid position among four rounds, so the record agrees
    // with itself. Only the comparison with the content's three rounds can refuse it.
    record.sequencesDatas[1].clueListUnlocked.push_back(RoundState::LOCK);
    record.sequencesDatas[1].clueListOrder.push_back(3);
    EXPECT_EQ(ProgressionRecordCheck::Check(record, &content),
              "sequencesDatas[1].clueListUnlocked holds 4 clue rounds; the content's level has 3");
}

TEST(ProgressionRecordCheck, ARecordThePlayerMadeIsTakenAsItIs) {
    testing::TestServices services;
    const LevelDesign content = FixtureContent();
    ProgressionDatas record;
    record.Init(content, "1734451503abcdef");
    record.sequencesDatas[0].secretWordId = 101;
    record.sequencesDatas[0].quizzListUnlocked = {RoundState::DONE, RoundState::MISS,
                                                  RoundState::PLAY};
    // The accented letter takes more than one byte in UTF-8, so a box's letter cannot be treated
    // as a single char. Indexes 0 and 1 are both inside the two boxes.
    record.sequencesDatas[0].secretWordBoxesSave = {{true, 0, "É"}, {false, 1, "T"}};
    record.bonusesOwned[1].amount = 40;
    // An empty result from Check says only that nothing was refused. Comparing with this copy also
    // shows that no value was changed on the way.
    const ProgressionDatas before = record;
    EXPECT_EQ(ProgressionRecordCheck::Check(record, &content), std::nullopt);
    EXPECT_EQ(record, before);
}

} // namespace
} // namespace tavik
