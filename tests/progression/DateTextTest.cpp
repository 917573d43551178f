/*
 * Checks the two text forms of a UTC time, a long one with English day and month names and a
 * numeric month/day/year one, in both directions. Formatting and parsing must undo each other to
 * the second, and parsing gives an empty result for text that departs from the form even in a
 * small detail.
 */
#include "progression/DateText.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

constexpr UtcTime EXAMPLE{std::chrono::seconds{1734451503}}; // 2024-12-17 16:05:03 UTC

TEST(DateText, FullFormWithEnglishNames) {
    EXPECT_EQ(datetext::FormatFullDateTime(EXAMPLE), "Tuesday, 17 December 2024 16:05:03");
    EXPECT_EQ(datetext::FormatFullDateTime(UtcTime{std::chrono::seconds{0}}),
              "Thursday, 01 January 1970 00:00:00");
    EXPECT_EQ(datetext::ParseFullDateTime("Tuesday, 17 December 2024 16:05:03"), EXAMPLE);
}

TEST(DateText, GeneralForm) {
    EXPECT_EQ(datetext::FormatGeneralDateTime(EXAMPLE), "12/17/2024 16:05:03");
    EXPECT_EQ(datetext::ParseGeneralDateTime("12/17/2024 16:05:03"), EXAMPLE);
}

TEST(DateText, EveryDayOfAYearReadsBack) {
    for (int day = 0; day < 366; ++day) {
        // Days run on past the end of the year, and 37 s more per day shifts the time as well: day
        // 365 reads 17 December 2025 19:50:08.
        const UtcTime time = EXAMPLE + std::chrono::seconds{day * 86400 + day * 37};
        EXPECT_EQ(datetext::ParseFullDateTime(datetext::FormatFullDateTime(time)), time);
        EXPECT_EQ(datetext::ParseGeneralDateTime(datetext::FormatGeneralDateTime(time)), time);
    }
}

class UnreadableFullDate : public ::testing::TestWithParam<const char*> {};

TEST_P(UnreadableFullDate, IsNone) {
    EXPECT_FALSE(datetext::ParseFullDateTime(GetParam()));
}

// Among the rules tried: a two-digit day, a date that exists, a weekday that matches it, hours
// below 24, and nothing after the seconds.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableFullDate,
    ::testing::Values("", "garbage", "Tuesday, 17 December 2024",
                      "Tuesday, 17 December 2024 16:05:03 extra",
                      "Monday, 17 December 2024 16:05:03", // wrong weekday
                      "Tuesday, 7 December 2024 16:05:03", "Tuesday, 17 Decembre 2024 16:05:03",
                      "Tuesday, 31 February 2024 16:05:03", "Tuesday, 17 December 2024 24:05:03",
                      "Tuesday, 17 December 2024 -1:05:03", "12/17/2024 16:05:03"));

TEST(DateText, UnreadableGeneralDates) {
    for (const char* text : {"", "13/01/2024 00:00:00", "00/10/2024 00:00:00",
                             "12/17/2024 4:05:03 PM", "Tuesday, 17 December 2024 16:05:03"}) {
        EXPECT_FALSE(datetext::ParseGeneralDateTime(text)) << text;
    }
}

} // namespace
} // namespace tavik
