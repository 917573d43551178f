#pragma once

#include "platform/WallClock.h"

namespace tavik {

// A time to the whole second as its calendar fields, for writing it out.
struct CalendarTime {
    int year = 1970;
    unsigned month = 1;   // 1..12
    unsigned day = 1;     // 1..31
    unsigned weekday = 4; // 0 is Sunday
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    // The fields of a UTC time.
    static CalendarTime Of(UtcTime time);
    // The fields of the clock's local time now.
    static CalendarTime LocalNow(const WallClock& clock);
};

} // namespace tavik
