#pragma once

#include "platform/WallClock.h"

namespace tavik {

// A wall clock that moves only when told: tests and the headless driver's clock commands.
class ManualWallClock final : public WallClock {
public:
    explicit ManualWallClock(UtcTime start = UtcTime{}, std::chrono::seconds localOffset = {})
        : now(start), offset(localOffset) {}

    UtcTime NowUtc() const override { return now; }
    std::chrono::seconds LocalOffset(UtcTime) const override { return offset; }

    void Set(UtcTime time) { now = time; }
    void Advance(std::chrono::seconds by) { now += by; }
    void SetLocalOffset(std::chrono::seconds localOffset) { offset = localOffset; }

private:
    UtcTime now;
    std::chrono::seconds offset;
};

} // namespace tavik
