/*
 * Checks how a table of terms and texts is loaded from JSON, either from a string or from a file.
 * The captured log shows that errors name their source. A document that is malformed, is not an
 * object or cannot be read leaves the table empty. A bad or repeated entry is reported as well,
 * but the other entries are still loaded.
 */
#include "platform/i18n/TextTable.h"

#include "platform/LogCapture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace tavik {
namespace {

class TextTableTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetConsoleEnabled(false); }
    LogCapture log;
};

TEST_F(TextTableTest, ReadsEveryTermWithItsTextAsWritten) {
    const auto table = TextTable::Parse(R"({
        "InfoMenu/SoundOn": "Son activé",
        "Counter/Lives": "{NB LIFES}",
        "EndMenu/Loose/TitleLose": "Pas tout à fait…\nEssayez encore !",
        "Escaped": "\u00c9t\u00e9 \"chaud\""
    })",
                                        "fr.json");
    EXPECT_EQ(table.Size(), 4u);
    // Find gives a null pointer for a term it does not have, as InfoMenu/SoundOff shows below, so
    // the result is tested before it is dereferenced.
    ASSERT_NE(table.Find("InfoMenu/SoundOn"), nullptr);
    EXPECT_EQ(*table.Find("InfoMenu/SoundOn"), "Son activé");
    EXPECT_EQ(*table.Find("Counter/Lives"), "{NB LIFES}");
    EXPECT_EQ(*table.Find("EndMenu/Loose/TitleLose"), "Pas tout à fait…\nEssayez encore !");
    EXPECT_EQ(*table.Find("Escaped"), "Été \"chaud\"");
    EXPECT_EQ(table.Find("InfoMenu/SoundOff"), nullptr);
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

struct BrokenTable {
    const char* name;
    const char* json;
    const char* expectedError;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in ::testing::Test a
// second time, next to the one inherited through TextTableTest.
class BrokenTextTableTest : public TextTableTest,
                            public ::testing::WithParamInterface<BrokenTable> {};

TEST_P(BrokenTextTableTest, ReportsWhereTheFileIsBrokenAndLoadsNothing) {
    const auto table = TextTable::Parse(GetParam().json, "assets/i18n/fr.json");
    EXPECT_TRUE(table.Empty());
    // The full message is compared, including the part worded by the JSON library, so a change of
    // wording there means changing these rows.
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{GetParam().expectedError});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenTextTableTest,
    ::testing::Values(
        BrokenTable{"MissingComma", "{\n  \"A/B\": \"x\"\n  \"A/C\": \"y\"\n}",
                    "[TextTable] assets/i18n/fr.json: parse error at line 3, column 7: syntax "
                    "error while parsing object - unexpected string literal; expected '}' (no "
                    "text is loaded: every term shows its name)"},
        BrokenTable{"Truncated", "{\n  \"A/B\": \"x",
                    "[TextTable] assets/i18n/fr.json: parse error at line 2, column 12: syntax "
                    "error while parsing value - invalid string: missing closing quote; last "
                    "read: '\"x' (no text is loaded: every term shows its name)"},
        BrokenTable{"Empty", "",
                    "[TextTable] assets/i18n/fr.json: parse error at line 1, column 1: syntax "
                    "error while parsing value - unexpected end of input; expected '[', '{', or "
                    "a literal (no text is loaded: every term shows its name)"},
        BrokenTable{"NotAnObject", "[\"Son activé\"]",
                    "[TextTable] assets/i18n/fr.json: the table must be a JSON object of term to "
                    "text, found array (no text is loaded)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextTableTest, SkipsAnEntryWhoseTextIsNotAStringAndKeepsTheRest) {
    const auto table = TextTable::Parse(
        R"({"A/Number": 3, "A/Kept": "gardé", "A/Nested": {"x": "y"}})", "fr.json");
    EXPECT_EQ(table.Terms(), std::vector<std::string>{"A/Kept"});
    // The errors follow the order of the terms, not of the file: A/Nested is reported before
    // A/Number, although A/Number is written first.
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{
                  "[TextTable] fr.json: term \"A/Nested\" skipped: its text is object, not a "
                  "string",
                  "[TextTable] fr.json: term \"A/Number\" skipped: its text is number, not a "
                  "string"}));
}

TEST_F(TextTableTest, ReportsATermGivenTwiceAndKeepsItsLastText) {
    const auto table =
        TextTable::Parse(R"({"A/B": "premier", "A/C": "autre", "A/B": "second"})", "fr.json");
    ASSERT_NE(table.Find("A/B"), nullptr);
    EXPECT_EQ(*table.Find("A/B"), "second");
    // Three entries are written, but the two for A/B count as one term.
    EXPECT_EQ(table.Size(), 2u);
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{
                  "[TextTable] fr.json: term \"A/B\" is given more than once: the last text is "
                  "kept"});
}

TEST_F(TextTableTest, LoadsAFileAndReportsOneThatCannotBeRead) {
    const auto path = std::filesystem::temp_directory_path() / "tavik_text_table_test.json";
    {
        // The block closes the stream, which writes out its buffer before Load opens the same
        // path.
        std::ofstream file(path, std::ios::binary);
        file << R"({"MainMenu/Title": "Tavik"})";
    }
    const auto table = TextTable::Load(path.string());
    // The table must go on working without its file. Removing it here also lets the same path
    // serve below as the file that cannot be read.
    std::filesystem::remove(path);
    ASSERT_NE(table.Find("MainMenu/Title"), nullptr);
    EXPECT_EQ(*table.Find("MainMenu/Title"), "Tavik");

    const auto missing = TextTable::Load(path.string());
    EXPECT_TRUE(missing.Empty());
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{"[TextTable] " + path.string() +
                                       ": cannot be read (no text is loaded: every term shows "
                                       "its name)"});
}

} // namespace
} // namespace tavik
