/*
 * Checks form encoding in both directions. Each case must encode to an exact body and decode back
 * to the same fields, so neither function can change its rules alone. Two more tests give
 * DecodeForm broken escapes and irregular separators.
 */
#include "platform/net/FormEncoding.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

struct EncodingCase {
    const char* name;
    HttpFields form;
    std::string body;
};

class FormEncodingTest : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(FormEncodingTest, EncodesAndDecodesBackToTheSameFields) {
    const auto& param = GetParam();
    EXPECT_EQ(EncodeForm(param.form), param.body);
    const auto decoded = DecodeForm(param.body);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, param.form);
}

// A blank is written as +, so a real + must become %2B or it would be read back as a blank.
// Accents are escaped per UTF-8 byte: É becomes %C3%89. The characters - . _ * stay as they are,
// while ~ becomes %7E.
INSTANTIATE_TEST_SUITE_P(
    Forms, FormEncodingTest,
    ::testing::Values(
        EncodingCase{"Plain",
                     {{"user", "1734451503AbCdEf"}, {"event", "log"}},
                     "user=1734451503AbCdEf&event=log"},
        EncodingCase{"DateWithSpaceAndColons",
                     {{"datecreated", "2024-12-17 17:05:03"}},
                     "datecreated=2024-12-17+17%3A05%3A03"},
        EncodingCase{"FrenchAccents",
                     {{"value", "Élève à l'été, ça"}},
                     "value=%C3%89l%C3%A8ve+%C3%A0+l%27%C3%A9t%C3%A9%2C+%C3%A7a"},
        EncodingCase{"FormSeparatorsInsideValues", {{"a&b", "x=1&y+2"}}, "a%26b=x%3D1%26y%2B2"},
        EncodingCase{
            "LineBreaks", {{"value", "ligne 1\nligne 2\r\n"}}, "value=ligne+1%0Aligne+2%0D%0A"},
        EncodingCase{"JsonValue",
                     {{"value", R"({"key":0,"hash":"Ab"})"}},
                     "value=%7B%22key%22%3A0%2C%22hash%22%3A%22Ab%22%7D"},
        EncodingCase{"KeptPunctuation", {{"v", "a-b.c_d*e~"}}, "v=a-b.c_d*e%7E"},
        EncodingCase{"EmptyValue", {{"proposition", ""}, {"x", "1"}}, "proposition=&x=1"}),
    [](const auto& info) { return info.param.name; });

TEST(FormDecodingTest, RefusesBrokenEscapes) {
    // One broken escape, in a name or a value, refuses the whole body: a=1&b=%2 does not even
    // return a.
    for (const char* body : {"a=%", "a=%4", "a=%G1", "%zz=1", "a=1&b=%2"}) {
        EXPECT_FALSE(DecodeForm(body).has_value()) << body;
    }
}

TEST(FormDecodingTest, ReadsFieldsWithoutValueAndSkipsEmptyPairs) {
    // A name without = gets an empty value, and the empty pieces around the extra & signs give no
    // field, so two fields remain.
    const auto decoded = DecodeForm("a&&b=2&");
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, (HttpFields{{"a", ""}, {"b", "2"}}));
}

} // namespace
} // namespace tavik
