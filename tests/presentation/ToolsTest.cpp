/*
 * Checks the small helpers for colours, timestamps and random text, then a user id put together
 * from the clock's seconds and six letters. Colours are compared channel by channel through
 * ExpectColor. Tests that create a TestServices run against its fake clock, which stands still at
 * 1734451503 unless moved.
 */
#include "presentation/Tools.h"

#include "services/APIManager.h"
#include "tests/support/TestServices.h"

#include <regex>
#include <set>

#include <gtest/gtest.h>

namespace tavik {
namespace {

using namespace std::chrono;

void ExpectColor(const Color& actual, const Color& expected) {
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

TEST(Tools, HexTextGivesAnOpaqueColour) {
    ExpectColor(Tools::HexToColor("#ff9227"), {1, 146 / 255.0f, 39 / 255.0f, 1});
    ExpectColor(Tools::HexToColor("f00"), {1, 0, 0, 1});
    ExpectColor(Tools::HexToColor("#42B7E3"), {0x42 / 255.0f, 0xB7 / 255.0f, 0xE3 / 255.0f, 1});
    // Hash signs are dropped wherever they stand, so "##a#bc" reads as the short form abc, whose
    // digits are doubled: a gives 0xaa.
    ExpectColor(Tools::HexToColor("##a#bc"), {0xaa / 255.0f, 0xbb / 255.0f, 0xcc / 255.0f, 1});
    // Texts of another length than three or six digits, and letters outside a-f, give opaque black
    // rather than an error.
    for (const char* other : {"", "#ff92", "#ff92270", "#gg0000", "zzz"}) {
        ExpectColor(Tools::HexToColor(other), {0, 0, 0, 1});
    }
}

TEST(Tools, BrightnessMovesTowardsWhiteOrBlack) {
    ExpectColor(Tools::ChangeColorBrightness({0.5f, 0.5f, 0.5f, 1}, 0.2f), {0.6f, 0.6f, 0.6f, 1});
    ExpectColor(Tools::ChangeColorBrightness({0.5f, 0.5f, 0.5f, 1}, -0.2f), {0.4f, 0.4f, 0.4f, 1});
    // A positive amount covers that share of the way to 1: 0.25 + 0.75 * 0.5 = 0.625. Alpha stays
    // at 0.3.
    ExpectColor(Tools::ChangeColorBrightness({1, 0, 0.25f, 0.3f}, 0.5f), {1, 0.5f, 0.625f, 0.3f});
}

TEST(Tools, TimestampCountsWholeSecondsSince1970) {
    EXPECT_EQ(Tools::timestamp(sys_days{1970y / January / 2} + seconds{30}), 86430);
    EXPECT_EQ(Tools::timestamp(sys_days{1970y / January / 2} + milliseconds{30999}), 86430);
    EXPECT_EQ(
        Tools::timestamp(sys_days{2024y / December / 17} + hours{16} + minutes{5} + seconds{3}),
        1734451503);
}

TEST(Tools, RandomStringsAreLettersOfTheAllowedSet) {
    testing::TestServices services;
    std::set<char> seen;
    for (int i = 0; i < 100; ++i) {
        const auto text = Tools::GenerateRandomString(15);
        ASSERT_EQ(text.size(), 15u);
        EXPECT_TRUE(std::regex_match(text, std::regex("[A-Za-z]{15}"))) << text;
        seen.insert(text.begin(), text.end());
    }
    // 100 strings of 15 letters make 1500 draws for 52 letters, enough that a gap points to the
    // set and not to chance.
    EXPECT_EQ(seen.size(), 52u); // every letter turns up
    EXPECT_NE(Tools::GenerateRandomString(15), Tools::GenerateRandomString(15));
    EXPECT_EQ(Tools::GenerateRandomString(0), "");
}

TEST(Tools, RandomStringsWorkWithoutServices) {
    EXPECT_EQ(Tools::GenerateRandomString(6).size(), 6u);
}

TEST(APIManager, AUserIdIsTheUtcSecondsThenSixLetters) {
    testing::TestServices services;
    const auto first = APIManager::GenerateUserId();
    EXPECT_TRUE(std::regex_match(first, std::regex("1734451503[A-Za-z]{6}"))) << first;
    EXPECT_NE(APIManager::GenerateUserId(), first); // same second, other letters
}

} // namespace
} // namespace tavik
