#pragma once

#include "platform/WallClock.h"

namespace tavik {

// A wall clock that moves only when told: tests and the headless driver's clock commands.
class ManualWallClock final : public WallClock {
public:
    // What the clock can hold: the years 0 to 9999, as dates are written.
    static constexpr UtcTime EARLIEST{std::chrono::sys_days{std::chrono::year{0} / 1 / 1}};
    static constexpr UtcTime LATEST{std::chrono::sys_days{std::chrono::year{9999} / 12 / 31} +
                                    std::chrono::seconds{24 * 3600 - 1}};

    explicit ManualWallClock(UtcTime start = UtcTime{}, std::chrono::seconds localOffset = {})
        : now(start), offset(localOffset) {}

    UtcTime NowUtc() const override { return now; }
    std::chrono::seconds LocalOffset(UtcTime) const override { return offset; }

    // Both refuse (false, the clock unchanged) a time outside EARLIEST..LATEST.
    bool Set(UtcTime time) {
        if (time < EARLIEST || time > LATEST) {
            return false;
        }
        now = time;
        return true;
    }
    bool Advance(std::chrono::seconds by) {
        if (by > LATEST - now || by < EARLIEST - now) {
            return false;
        }
        now += by;
        return true;
    }
    void SetLocalOffset(std::chrono::seconds localOffset) { offset = localOffset; }

private:
    UtcTime now;
    std::chrono::seconds offset;
};

} // namespace tavik
