#pragma once

#include <chrono>

namespace tavik {

using UtcTime = std::chrono::time_point<std::chrono::system_clock, std::chrono::seconds>;

// The UTC wall clock: what keeps running while the app is closed (life regeneration, the daily
// wheel, time stamps). Injected so tests and the headless driver can set it.
class WallClock {
public:
    virtual ~WallClock() = default;
    // Now, in UTC, to the whole second.
    virtual UtcTime NowUtc() const = 0;
    // Offset of the local time zone from UTC at the given instant, in seconds.
    virtual std::chrono::seconds LocalOffset(UtcTime at) const = 0;
};

} // namespace tavik
