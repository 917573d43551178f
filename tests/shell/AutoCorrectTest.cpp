/*
 * Checks the Jaro-Winkler similarity of two texts and its complement, the distance, against known
 * word pairs. A table of pairs feeds one parameterised test that measures both argument orders,
 * while separate tests pin the 0.1 distance limit, the halving of an odd transposition count and
 * the UTF-8 overloads.
 */
#include "shell/AutoCorrect.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

struct SimilarityCase {
    const char* name;
    std::u16string a;
    std::u16string b;
    double proximity;
};

class AutoCorrectProximity : public ::testing::TestWithParam<SimilarityCase> {};

TEST_P(AutoCorrectProximity, IsJaroWinkler) {
    const auto& c = GetParam();
    // The expected values carry four decimals, so 5e-5 is half a unit of the last one. MARTHA and
    // MARHTA match in six letters with one transposition: Jaro is (1 + 1 + 5/6) / 3 = 0.9444, and
    // three shared first letters add 0.3 * 0.0556, which gives 0.9611.
    EXPECT_NEAR(AutoCorrect::proximity(c.a, c.b), c.proximity, 5e-5);
    EXPECT_NEAR(AutoCorrect::proximity(c.b, c.a), c.proximity, 5e-5);
    EXPECT_NEAR(AutoCorrect::distance(c.a, c.b), 1 - c.proximity, 5e-5);
}

INSTANTIATE_TEST_SUITE_P(Cases, AutoCorrectProximity,
                         ::testing::Values(SimilarityCase{"BothEmpty", u"", u"", 1.0},
                                           SimilarityCase{"OneEmpty", u"", u"A", 0.0},
                                           SimilarityCase{"Marhta", u"MARTHA", u"MARHTA", 0.9611},
                                           SimilarityCase{"Dickson", u"DIXON", u"DICKSONX", 0.8133},
                                           SimilarityCase{"CaseMatters", u"abc", u"ABC", 0.0},
                                           SimilarityCase{"Accent", u"CHÂTEAU", u"CHATEAU", 0.9238},
                                           // Jaro 0.6667 is under the threshold: no prefix bonus.
                                           SimilarityCase{"UnderTheThreshold", u"ABCD", u"ABXY",
                                                          0.6667},
                                           SimilarityCase{"Equal", u"ANSWER", u"ANSWER", 1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AutoCorrect, TheQuizRuleAcceptsMarhtaAndRefusesDickson) {
    // The distances are 1 - 0.9611 = 0.0389 and 1 - 0.8133 = 0.1867, one on each side of the
    // limit.
    EXPECT_LE(AutoCorrect::distance(u"MARTHA", u"MARHTA"), 0.1);
    EXPECT_GT(AutoCorrect::distance(u"DIXON", u"DICKSONX"), 0.1);
}

TEST(AutoCorrect, AnOddTranspositionCountIsHalvedDownward) {
    // Six matches, three of them out of order: t / 2 counts 1, not 1.5.
    const double jaro = (1.0 + 1.0 + (6 - 1) / 6.0) / 3;
    EXPECT_NEAR(AutoCorrect::proximity(u"XABCDE", u"XBCADE"), jaro + 0.1 * (1 - jaro), 1e-12);
    // Jaro is 0.9444 and the one-letter prefix adds 0.0056. Counting 1.5 transpositions would give
    // 0.925 instead.
    EXPECT_NEAR(AutoCorrect::proximity(u"XABCDE", u"XBCADE"), 0.95, 1e-12);
}

TEST(AutoCorrect, Utf8TextsAreMeasuredInUtf16Units) {
    EXPECT_DOUBLE_EQ(AutoCorrect::proximity("CHÂTEAU", "CHATEAU"),
                     AutoCorrect::proximity(u"CHÂTEAU", u"CHATEAU"));
    EXPECT_NEAR(AutoCorrect::proximity("MARTHA", "MARHTA"), 0.9611, 5e-5);
    EXPECT_DOUBLE_EQ(AutoCorrect::proximity("", ""), 1.0);
    // Each letter is a single UTF-16 unit, and the two units differ. Compared as UTF-8 bytes they
    // would share their first byte and score above 0.
    EXPECT_DOUBLE_EQ(AutoCorrect::proximity("é", "É"), 0.0);
    // A character outside the 16-bit plane counts as two units: they push A, B and C out of
    // each other's matching window (counted in characters they would all match).
    EXPECT_DOUBLE_EQ(AutoCorrect::proximity("😀ABC", "ABC"), 0.0);
    EXPECT_NEAR(AutoCorrect::distance("ÉCUREUIL", "ECUREUIL"),
                AutoCorrect::distance(u"ÉCUREUIL", u"ECUREUIL"), 1e-15);
}

} // namespace
} // namespace tavik
