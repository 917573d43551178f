/*
 * Checks the split of a UTC second count into calendar fields, and the same split after a clock's
 * local offset is added. Expected fields are written out by hand, and the local cases use a manual
 * clock, so the machine's own time and zone play no part.
 */
#include "platform/CalendarTime.h"

#include "platform/ManualWallClock.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

using std::chrono::hours;
using std::chrono::seconds;

void ExpectFields(const CalendarTime& time, int year, unsigned month, unsigned day,
                  unsigned weekday, int hour, int minute, int second) {
    EXPECT_EQ(time.year, year);
    EXPECT_EQ(time.month, month);
    EXPECT_EQ(time.day, day);
    EXPECT_EQ(time.weekday, weekday);
    EXPECT_EQ(time.hours, hour);
    EXPECT_EQ(time.minutes, minute);
    EXPECT_EQ(time.seconds, second);
}

TEST(CalendarTime, FieldsOfAUtcTime) {
    ExpectFields(CalendarTime::Of(UtcTime{seconds{1734451503}}), 2024, 12, 17, 2, 16, 5, 3);
    // Weekdays are numbered with Monday as 1, so the epoch, a Thursday, gives 4.
    ExpectFields(CalendarTime::Of(UtcTime{seconds{0}}), 1970, 1, 1, 4, 0, 0, 0);
    // Before 1970 the day still starts at midnight: one second earlier is the last of the 31st.
    ExpectFields(CalendarTime::Of(UtcTime{seconds{-1}}), 1969, 12, 31, 3, 23, 59, 59);
    ExpectFields(CalendarTime::Of(UtcTime{seconds{951782400}}), 2000, 2, 29, 2, 0, 0, 0);
}

TEST(CalendarTime, LocalTimeCrossesMidnightWithTheOffset) {
    // 22:30 on the 17th plus two hours is 00:30 on the 18th, so day and weekday must move along
    // with the hour.
    const ManualWallClock ahead(UtcTime{seconds{1734474600}}, hours{2}); // 22:30 UTC
    ExpectFields(CalendarTime::LocalNow(ahead), 2024, 12, 18, 3, 0, 30, 0);
    // The other direction: 00:30 on the 17th minus five hours is 19:30 on the 16th.
    const ManualWallClock behind(UtcTime{seconds{1734395400}}, -hours{5}); // 00:30 UTC
    ExpectFields(CalendarTime::LocalNow(behind), 2024, 12, 16, 1, 19, 30, 0);
}

} // namespace
} // namespace tavik
