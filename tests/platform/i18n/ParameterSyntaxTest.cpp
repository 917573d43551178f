/*
 * Checks the replacement of {NAME} parameters in a text and the listing of their names. Expand
 * gets its values from a resolver that returns a string or nullopt, and the table of cases fixes
 * how unknown names and unusual braces are treated.
 */
#include "platform/i18n/ParameterSyntax.h"

#include <map>

#include <gtest/gtest.h>

namespace tavik {
namespace {

struct ExpandCase {
    // Becomes part of the test's name, so it must be unique in the table and hold no blanks or
    // punctuation.
    const char* name;
    const char* text;
    const char* expected;
};

class ParameterExpandTest : public ::testing::TestWithParam<ExpandCase> {};

TEST_P(ParameterExpandTest, ReplacesNamedParametersAndKeepsEverythingElse) {
    const std::map<std::string, std::string> values{{"NUM LEVEL", "3"},
                                                    {"NB LIFES", "5"},
                                                    {"REMAINING TIME", "00:23:59"},
                                                    {"EMPTY", ""},
                                                    {"BRACED", "{NB LIFES}"}};
    const auto resolve = [&](const std::string& name) -> std::optional<std::string> {
        const auto found = values.find(name);
        // Expand has to tell nullopt from an empty string: {XP POINTS} is unknown and stays as
        // written, while [{EMPTY}] becomes [].
        return found == values.end() ? std::nullopt : std::optional(found->second);
    };
    EXPECT_EQ(parameters::Expand(GetParam().text, resolve), GetParam().expected);
}

// Inserted values are not scanned again, so {BRACED} gives {NB LIFES} and not 5. Doubled braces
// give literal ones. In {a{NUM LEVEL} the first brace has no partner, so it stays as text and the
// result is {a3.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParameterExpandTest,
    ::testing::Values(ExpandCase{"Plain", "Niveau {NUM LEVEL}", "Niveau 3"},
                      ExpandCase{"Several", "{NB LIFES} vies, prochaine dans {REMAINING TIME}",
                                 "5 vies, prochaine dans 00:23:59"},
                      ExpandCase{"Repeated", "{NUM LEVEL}/{NUM LEVEL}", "3/3"},
                      ExpandCase{"AccentsAround", "Été : {NB LIFES} ♥ é", "Été : 5 ♥ é"},
                      ExpandCase{"EmptyValue", "[{EMPTY}]", "[]"},
                      ExpandCase{"UnknownStaysVisible", "Gagné : {XP POINTS}",
                                 "Gagné : {XP POINTS}"},
                      ExpandCase{"ValueNotExpandedAgain", "{BRACED}", "{NB LIFES}"},
                      ExpandCase{"DoubledBraces", "{{NUM LEVEL}} = {NUM LEVEL}", "{NUM LEVEL} = 3"},
                      ExpandCase{"EmptyBraces", "a{}b", "a{}b"},
                      ExpandCase{"Unclosed", "Niveau {NUM LEVEL", "Niveau {NUM LEVEL"},
                      ExpandCase{"StrayClose", "a } b", "a } b"},
                      ExpandCase{"OpenInsideName", "{a{NUM LEVEL}", "{a3"},
                      ExpandCase{"NoParameter", "J'AI LA SOLUTION", "J'AI LA SOLUTION"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParameterNamesTest, ListsEachNameOnceInOrder) {
    // B is listed once, at its first position. {{C}} is literal and {D is unclosed, so neither is
    // a parameter.
    EXPECT_EQ(parameters::Names("{B} {A} {{C}} {B} {D"), (std::vector<std::string>{"B", "A"}));
    EXPECT_TRUE(parameters::Names("MOT SUIVANT").empty());
}

} // namespace
} // namespace tavik
