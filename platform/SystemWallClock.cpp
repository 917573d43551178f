/*
 * Reads the system clock cut to whole seconds, and takes the zone offset from localtime_r for the
 * instant asked about, so daylight saving is counted.
 */
#include "platform/SystemWallClock.h"

#include <ctime>

namespace tavik {

UtcTime SystemWallClock::NowUtc() const {
    return std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemWallClock::LocalOffset(UtcTime at) const {
    const std::time_t t = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    localtime_r(&t, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

} // namespace tavik
