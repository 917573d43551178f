#pragma once

#include "platform/WallClock.h"

namespace tavik {

// The machine's real clock and time zone.
class SystemWallClock final : public WallClock {
public:
    UtcTime NowUtc() const override;
    std::chrono::seconds LocalOffset(UtcTime at) const override;
};

} // namespace tavik
