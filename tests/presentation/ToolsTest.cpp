#include "presentation/Tools.h"

#include "services/APIManager.h"
#include "tests/support/TestServices.h"

#include <regex>
#include <set>

#include <gtest/gtest.h>

namespace tavik {
namespace {

using namespace std::chrono;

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
