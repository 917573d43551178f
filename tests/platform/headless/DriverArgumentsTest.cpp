/*
 * Checks ParseDriverArguments from both sides: accepted lists are read back through the parsed
 * options, refused ones through the missing value and the text left in the error string.
 */
#include "platform/headless/DriverArguments.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

TEST(DriverArgumentsTest, ReadsEveryOptionInAnyOrder) {
    std::string error;
    const auto parsed = ParseDriverArguments(
        {"--size", "1536x2048", "--headless", "--data-dir", "/tmp/d", "--script", "a.tvk"}, error);
    ASSERT_TRUE(parsed.has_value()) << error;
    EXPECT_TRUE(parsed->headless);
    EXPECT_EQ(parsed->script, "a.tvk");
    EXPECT_EQ(parsed->dataDir, "/tmp/d");
    EXPECT_EQ(parsed->width, 1536);
    EXPECT_EQ(parsed->height, 2048);
}

TEST(DriverArgumentsTest, DefaultsToTheLogicalScreenSize) {
    std::string error;
    const auto parsed = ParseDriverArguments({"--headless", "--script", "a.tvk"}, error);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->width, 1080);
    EXPECT_EQ(parsed->height, 1920);
    // No arguments at all are fine, since a script is demanded only once --headless is given.
    EXPECT_TRUE(ParseDriverArguments({}, error).has_value());
}

TEST(DriverArgumentsTest, RefusesWhatItCannotRun) {
    struct Case {
        std::vector<std::string> arguments;
        const char* error;
    };
    // The four sizes fail for different reasons: no height, a zero width, a trailing x after a
    // good pair, and a width too large to accept.
    for (const Case& c : {
             Case{{"--headless"}, "--headless needs --script FILE"},
             Case{{"--script"}, "--script needs a value"},
             Case{{"--verbose"}, "unknown argument --verbose"},
             Case{{"--size", "1080"}, "--size must be WIDTHxHEIGHT, e.g. 1536x2048"},
             Case{{"--size", "0x10"}, "--size must be WIDTHxHEIGHT, e.g. 1536x2048"},
             Case{{"--size", "10x10x"}, "--size must be WIDTHxHEIGHT, e.g. 1536x2048"},
             Case{{"--size", "99999x10"}, "--size must be WIDTHxHEIGHT, e.g. 1536x2048"},
         }) {
        std::string error;
        EXPECT_FALSE(ParseDriverArguments(c.arguments, error).has_value()) << c.error;
        // The exact wording matters, so changing a message in the parser means changing it here
        // too.
        EXPECT_EQ(error, c.error);
    }
}

} // namespace
} // namespace tavik
