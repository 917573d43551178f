/*
 * Splits a time into calendar fields, either as given or shifted by the clock's local offset.
 */
#include "platform/CalendarTime.h"

namespace tavik {

CalendarTime CalendarTime::Of(UtcTime time) {
    using namespace std::chrono;
    // floor goes to the earlier day even before 1970, so the time of day is not negative: one
    // second before the epoch gives 23:59:59 on 31 December 1969.
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss<std::chrono::seconds> clock{time - day};
    return {static_cast<int>(date.year()),
            static_cast<unsigned>(date.month()),
            static_cast<unsigned>(date.day()),
            std::chrono::weekday{day}.c_encoding(),
            static_cast<int>(clock.hours().count()),
            static_cast<int>(clock.minutes().count()),
            static_cast<int>(clock.seconds().count())};
}

CalendarTime CalendarTime::LocalNow(const WallClock& clock) {
    const UtcTime now = clock.NowUtc();
    return Of(now + clock.LocalOffset(now));
}

} // namespace tavik
