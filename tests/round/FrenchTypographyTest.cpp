/*
 * Checks that KeepPunctuationWithWords turns the spaces belonging to French punctuation into
 * no-break spaces, so a line cannot break between a mark and its word.
 */
#include "round/FrenchTypography.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

struct TypographyCase {
    const char* text;
    const char* expected;
};

class FrenchTypography : public ::testing::TestWithParam<TypographyCase> {};

TEST_P(FrenchTypography, GluesTheMarksToTheirWords) {
    EXPECT_EQ(KeepPunctuationWithWords(GetParam().text), GetParam().expected);
}

// Spaces between words stay ordinary, and a mark already touching its word, as in "collé?", gets
// no space added.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrenchTypography,
    ::testing::Values(TypographyCase{"Au Moyen Âge ?", "Au Moyen Âge\u00A0?"},
                      TypographyCase{"Attention ! Voici : un mot ; deux",
                                     "Attention\u00A0! Voici\u00A0: un mot\u00A0; deux"},
                      TypographyCase{"« le pays du Soleil-Levant » ?",
                                     "«\u00A0le pays du Soleil-Levant\u00A0»\u00A0?"},
                      TypographyCase{"Sans ponctuation", "Sans ponctuation"},
                      TypographyCase{"Déjà collé?", "Déjà collé?"}, TypographyCase{"", ""}));

} // namespace
} // namespace tavik
