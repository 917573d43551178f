/*
 * Checks that markup text is split into plain and superscript runs, and that stripping it leaves
 * just the characters shown. The parser is driven by a table that pairs a text with its expected
 * runs, compared as whole vectors.
 */
#include "platform/engine/TextMarkup.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

struct MarkupCase {
    const char* name;
    const char* text;
    std::vector<TextRun> runs;
};

class TextMarkupTest : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(TextMarkupTest, SplitsIntoRuns) {
    EXPECT_EQ(ParseMarkup(GetParam().text), GetParam().runs);
}

// Neighbouring text of the same kind must come back as one run: after a stray close tag or an
// empty pair is dropped, "a" and "b" give "ab", not two runs. Empty text gives no run at all, and
// an opening tag without its close holds to the end of the text.
INSTANTIATE_TEST_SUITE_P(
    Markup, TextMarkupTest,
    ::testing::Values(MarkupCase{"Plain", "J'AI LA SOLUTION", {{"J'AI LA SOLUTION", false}}},
                      MarkupCase{"Ordinal",
                                 "3[sup]e[/sup] INDICE",
                                 {{"3", false}, {"e", true}, {" INDICE", false}}},
                      MarkupCase{"AccentsKept",
                                 "2[sup]ème[/sup] CLÉ",
                                 {{"2", false}, {"ème", true}, {" CLÉ", false}}},
                      MarkupCase{"UnclosedRunsToTheEnd", "x[sup]2", {{"x", false}, {"2", true}}},
                      MarkupCase{"StrayCloseDropped", "a[/sup]b", {{"ab", false}}},
                      MarkupCase{"OtherBracketsArePlain", "[ok] [sup", {{"[ok] [sup", false}}},
                      MarkupCase{"EmptySupLeftOut", "a[sup][/sup]b", {{"ab", false}}},
                      MarkupCase{"Empty", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextMarkupStrip, LeavesTheShownText) {
    EXPECT_EQ(StripMarkup("1[sup]er[/sup] INDICE"), "1er INDICE");
}

} // namespace
} // namespace tavik
