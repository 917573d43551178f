/*
 * Checks the UTF-8 helpers: case mapping, decoding, counting, trimming and conversion to UTF-16.
 * They all work on code points, not bytes, and share one rule for bad input: it turns into U+FFFD
 * instead of failing. Case mapping keeps the number of code points, so text can change case
 * without its letters shifting position.
 */
#include "platform/Text.h"

#include <gtest/gtest.h>

namespace tavik::text {
namespace {

struct CaseMapping {
    std::string lower;
    std::string upper;
};

class FrenchCaseTest : public ::testing::TestWithParam<CaseMapping> {};

// Each pair is tested both ways, so a letter missing from only one direction is caught. The last
// pair has no letters and must come back unchanged.
TEST_P(FrenchCaseTest, UpperCasesAndLowerCasesOneLetterForOne) {
    EXPECT_EQ(ToUpper(GetParam().lower), GetParam().upper);
    EXPECT_EQ(ToLower(GetParam().upper), GetParam().lower);
}

INSTANTIATE_TEST_SUITE_P(Letters, FrenchCaseTest,
                         ::testing::Values(CaseMapping{"élève", "ÉLÈVE"},
                                           CaseMapping{"garçon", "GARÇON"},
                                           CaseMapping{"cœur", "CŒUR"},
                                           CaseMapping{"à côté", "À CÔTÉ"},
                                           CaseMapping{"l'haÿ-les-roses", "L'HAŸ-LES-ROSES"},
                                           CaseMapping{"naïf, noël", "NAÏF, NOËL"},
                                           CaseMapping{"ù â ê î û", "Ù Â Ê Î Û"},
                                           CaseMapping{"æ", "Æ"}, CaseMapping{"123 !?", "123 !?"}));

// The usual capital form is the two letters SS, which would break the one-for-one rule, so the
// letter is kept as it is.
TEST(TextTest, SharpSStaysOneUnchangedLetter) {
    EXPECT_EQ(ToUpper("straße"), "STRAßE");
    EXPECT_EQ(Length(ToUpper("ß")), 1u);
}

TEST(TextTest, InvalidBytesBecomeReplacementCharacters) {
    struct Case {
        std::string bytes;
        std::vector<char32_t> codePoints;
    };
    // In these rows every bad byte gives its own replacement: the four bytes of the last row
    // become four, not one. The first literal is split because "\xFFb" would be read as a single,
    // longer hex escape.
    const std::vector<Case> cases{
        {"a\xFF"
         "b",
         {U'a', U'\uFFFD', U'b'}},
        {"\xC3", {U'\uFFFD'}},                               // cut in the middle of é
        {"\xC0\x80", {U'\uFFFD', U'\uFFFD'}},                // overlong NUL
        {"\xED\xA0\x80", {U'\uFFFD', U'\uFFFD', U'\uFFFD'}}, // encoded surrogate
        {"\xF4\x90\x80\x80", {U'\uFFFD', U'\uFFFD', U'\uFFFD', U'\uFFFD'}}, // beyond U+10FFFF
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.bytes));
        EXPECT_FALSE(IsValid(c.bytes));
        EXPECT_EQ(CodePoints(c.bytes), c.codePoints);
        EXPECT_EQ(Length(c.bytes), c.codePoints.size());
        // Changing case also repairs the text: the output is valid UTF-8 and keeps one code point
        // for each decoded one.
        const std::string upper = ToUpper(c.bytes);
        EXPECT_TRUE(IsValid(upper));
        EXPECT_EQ(CodePoints(upper).size(), c.codePoints.size());
    }
}

TEST(TextTest, CountsAndSplitsByCodePoint) {
    // Six code points in eleven bytes: œ and é take two each and the emoji four, so a byte count
    // would be caught at once.
    const std::string word = "cœur😀é";
    EXPECT_TRUE(IsValid(word));
    EXPECT_EQ(Length(word), 6u);
    EXPECT_EQ(Characters(word), (std::vector<std::string>{"c", "œ", "u", "r", "😀", "é"}));
    EXPECT_EQ(CodePoints(word),
              (std::vector<char32_t>{U'c', U'œ', U'u', U'r', U'\U0001F600', U'é'}));
    EXPECT_EQ(FromCodePoints(CodePoints(word)), word);
    EXPECT_EQ(Characters("a\xFF"), (std::vector<std::string>{"a", "\uFFFD"}));
    EXPECT_TRUE(Characters("").empty());
}

TEST(TextTest, DropLastRemovesAWholeCodePoint) {
    EXPECT_EQ(DropLast("café"), "caf");
    // The emoji is four bytes; removing only the last would leave invalid text behind. Empty input
    // stays empty.
    EXPECT_EQ(DropLast("a😀"), "a");
    EXPECT_EQ(DropLast("œ"), "");
    EXPECT_EQ(DropLast(""), "");
}

TEST(TextTest, EncodesCodePointsAndReplacesTheUnencodable) {
    EXPECT_EQ(FromCodePoint(U'É'), "É");
    EXPECT_EQ(FromCodePoint(U'\U0001F600'), "😀");
    // 0xD800 is a surrogate and 0x110000 lies past the last code point, U+10FFFF, so neither can
    // be encoded in UTF-8.
    EXPECT_EQ(FromCodePoint(char32_t{0xD800}), "\uFFFD");
    EXPECT_EQ(FromCodePoint(char32_t{0x110000}), "\uFFFD");
    EXPECT_EQ(FromCodePoints({U'a', char32_t{0xDFFF}, U'b'}), "a\uFFFDb");
}

TEST(TextTest, ToUtf16GivesSixteenBitUnitsWithSurrogatePairs) {
    EXPECT_EQ(ToUtf16("élan"), u"élan");
    // U+1F600 minus 0x10000 is 0xF600. Its upper ten bits, 0x3D, added to 0xD800 give 0xD83D, and
    // its lower ten, 0x200, added to 0xDC00 give 0xDE00.
    EXPECT_EQ(ToUtf16("a😀b"), (std::u16string{u'a', char16_t{0xD83D}, char16_t{0xDE00}, u'b'}));
    // The highest code point fills both halves with 0x3FF, the upper limit of each surrogate
    // range.
    EXPECT_EQ(ToUtf16("\U0010FFFF"), (std::u16string{char16_t{0xDBFF}, char16_t{0xDFFF}}));
    EXPECT_EQ(ToUtf16("x\xFF"), (std::u16string{u'x', char16_t{0xFFFD}}));
    EXPECT_EQ(ToUtf16(""), u"");
}

} // namespace
} // namespace tavik::text
